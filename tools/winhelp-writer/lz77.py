"""The LZ77 variant of help-file topic blocks.

A flag byte announces the next eight items, lowest bit first: 0 a literal byte, 1 a u16
reference, (length - 3) << 12 | (distance - 1), to 3..18 bytes that lie 1..4096 bytes back
(they may overlap what they produce).
"""
import struct

MIN_MATCH, MAX_MATCH, WINDOW = 3, 18, 4096
CANDIDATES = 256  # earlier places tried per position: plenty for a few KiB of text


def compress(data):
    data = bytes(data)
    n = len(data)
    places = {}  # three bytes -> positions where they start, in order

    def longest(i):
        length, distance = 0, 0
        for p in reversed(places.get(data[i:i + MIN_MATCH], [])[-CANDIDATES:]):
            if i - p > WINDOW:
                break
            m = MIN_MATCH
            while m < MAX_MATCH and i + m < n and data[p + m] == data[i + m]:
                m += 1
            if m > length:
                length, distance = m, i - p
                if m == MAX_MATCH:
                    break
        return length, distance

    # Every position's longest match first (a shorter length at its distance matches too),
    # then the cheapest parse from the end: a literal costs 9 bits, a reference 17.
    matches = []
    for i in range(n):
        matches.append(longest(i))
        if i + MIN_MATCH <= n:
            places.setdefault(data[i:i + MIN_MATCH], []).append(i)
    cost = [0] * (n + 1)
    step = [1] * (n + 1)
    for i in range(n - 1, -1, -1):
        cost[i], step[i] = 9 + cost[i + 1], 1
        for length in range(MIN_MATCH, matches[i][0] + 1):
            if 17 + cost[i + length] < cost[i]:
                cost[i], step[i] = 17 + cost[i + length], length

    out = bytearray()
    i = 0
    while i < n:
        flag_at = len(out)
        out.append(0)
        for bit in range(8):
            if i >= n:
                break
            length = step[i]
            if length >= MIN_MATCH:
                out += struct.pack("<H", (length - MIN_MATCH) << 12 | (matches[i][1] - 1))
                out[flag_at] |= 1 << bit
            else:
                out.append(data[i])
            i += length
    return bytes(out)


def expand(packed):
    """What packed expands to, read to its end as the viewer reads a whole block."""
    out, i = bytearray(), 0
    while i < len(packed):
        flags = packed[i]
        i += 1
        for bit in range(8):
            if i >= len(packed):
                break
            if flags >> bit & 1:
                code = packed[i] | packed[i + 1] << 8 if i + 1 < len(packed) else packed[i]
                i += 2
                for _ in range((code >> 12) + MIN_MATCH):
                    out.append(out[len(out) - (code & 0xFFF) - 1])
            else:
                out.append(packed[i])
                i += 1
    return bytes(out)
