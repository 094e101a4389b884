"""The LZ77 variant of help-file topic blocks.

A flag byte announces the next eight items, lowest bit first: 0 a literal byte, 1 a u16
reference, (length - 3) << 12 | (distance - 1), to 3..18 bytes that lie 1..4096 bytes back
(they may overlap what they produce).
"""
import struct

MIN_MATCH, MAX_MATCH, WINDOW = 3, 18, 4096
CANDIDATES = 64  # earlier places tried per position: plenty for a few KiB of text


def compress(data):
    data = bytes(data)
    out = bytearray()
    places = {}  # three bytes -> positions where they start, in order
    i, n = 0, len(data)
    while i < n:
        flag_at = len(out)
        out.append(0)
        for bit in range(8):
            if i >= n:
                break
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
            if length >= MIN_MATCH:
                out += struct.pack("<H", (length - MIN_MATCH) << 12 | (distance - 1))
                out[flag_at] |= 1 << bit
            else:
                length = 1
                out.append(data[i])
            for k in range(i, min(i + length, n - MIN_MATCH + 1)):
                places.setdefault(data[k:k + MIN_MATCH], []).append(k)
            i += length
    return bytes(out)
