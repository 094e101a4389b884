"""Lays out parsed help topics as the bytes of a WinHelp 3.1 file.

The file holds |CONTEXT, |FONT, |SYSTEM, |TOPIC and |TTLBTREE. |TOPIC is one 4096-byte block,
LZ77-compressed (up to 16 KiB of records): how topic positions run on across blocks was never
checked against the viewer, so a source that needs more is refused rather than written on a
guess. Every B+ tree is a single leaf page. Integers are little-endian, nothing is padded.
"""
import struct

import lz77
from help_source import HelpSourceError, Span

BLOCK_SIZE = 4096
BLOCK_HEADER = 12
BLOCK_DATA = BLOCK_SIZE - BLOCK_HEADER  # compressed record bytes one block carries
BLOCK_EXPANDED = 0x4000  # record bytes one block may expand to
RECORD_HEADER = 21
TOPIC_HEADER_DATA1 = 28

NONE = 0xFFFFFFFF
COMPRESSED_4K = 4  # |SYSTEM flags: LZ77 topic blocks of 4096 bytes, 16 KiB each expanded

# Font descriptors, by index: (attributes, half-points, family, face).
FONT_FACES = ["Helv", "Courier"]
PLAIN, HEADING, BOLD, FIXED = 0, 1, 2, 3
FONTS = [(0x00, 20, 3, 0), (0x01, 28, 3, 0), (0x01, 20, 3, 0), (0x00, 20, 1, 1)]

# Paragraph formats: base font, bits, then the spacing fields in bit order.
SPACE_AFTER, LEFT_INDENT = 0x0004, 0x0010
FORMATS = {
    "heading": (HEADING, SPACE_AFTER, [12]),
    "body": (PLAIN, SPACE_AFTER, [6]),
    "item": (PLAIN, SPACE_AFTER | LEFT_INDENT, [6, 20]),
}

CMD_FONT, CMD_END_PARAGRAPH, CMD_JUMP, CMD_END_HOTSPOT, CMD_END = 0x80, 0x82, 0xE3, 0x89, 0xFF

HASH_VALUES = {c: i + 1 for i, c in enumerate("123456789")}
HASH_VALUES.update({"0": 10, ".": 12, "_": 13})
HASH_VALUES.update({c: 17 + i for i, c in enumerate("abcdefghijklmnopqrstuvwxyz")})


def context_hash(name):
    """The viewer's hash of a context name, as a signed 32-bit number."""
    h = 0
    for c in name.lower():
        h = (h * 43 + HASH_VALUES[c]) & 0xFFFFFFFF
    return h - (1 << 32) if h & 0x80000000 else h


def cs16(v):
    assert -64 <= v < 64
    return bytes([2 * v + 0x80])


def cu16(v):
    assert 0 <= v < 0x8000
    return bytes([2 * v]) if v < 128 else struct.pack("<H", 2 * v + 1)


def cs32(v):
    # Non-negative only: the viewer truncates when it halves the long forms.
    assert 0 <= v < 0x40000000
    return struct.pack("<H", 2 * v + 0x8000) if v < 16384 else struct.pack("<I", 2 * v + 0x80000000)


def encode(text, where):
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError as e:
        raise HelpSourceError(f"{where}: '{text[e.start]}' (U+{ord(text[e.start]):04X}) "
                              "is not in code page 1252") from None


class TextRecord:
    """One text record: paragraphs of one format. Strings and commands alternate: the viewer
    shows a string, runs a command, shows the next string, and stops at the final 0xFF."""

    def __init__(self, kind):
        self.kind = kind
        self.strings = [bytearray()]
        self.commands = bytearray()

    def text(self, data):
        self.strings[-1] += data

    def command(self, data):
        self.commands += data
        self.strings.append(bytearray())

    def paragraph(self, spans, where):
        base = FORMATS[self.kind][0]
        self.command(bytes([CMD_FONT]) + struct.pack("<H", base))
        for span in spans:
            data = encode(span.text, where)
            if span.style == "plain":
                self.text(data)
            elif span.style in ("bold", "fixed"):
                self.command(bytes([CMD_FONT]) + struct.pack("<H", BOLD if span.style == "bold" else FIXED))
                self.text(data)
                self.command(bytes([CMD_FONT]) + struct.pack("<H", base))
            else:
                self.command(bytes([CMD_JUMP]) + struct.pack("<i", context_hash(span.target)))
                self.text(data)
                self.command(bytes([CMD_END_HOTSPOT]))
        self.command(bytes([CMD_END_PARAGRAPH]))

    def link_data(self):
        data2 = b"".join(bytes(s) + b"\0" for s in self.strings)
        _, bits, fields = FORMATS[self.kind]
        data1 = cs32(len(data2)) + cu16(len(data2)) + b"\x00\x80" + b"\x00\x00" + struct.pack("<H", bits)
        data1 += b"".join(cs16(v) for v in fields) + self.commands + bytes([CMD_END])
        # The length counts every NUL: it is what this record adds to the topic offset.
        return data1, data2, len(data2)


def topic_records(topic, name):
    """The text records of one topic: its heading, then runs of paragraphs of one kind."""
    where = f"{name}, topic '{topic.context}'"
    heading = TextRecord("heading")
    heading.paragraph([Span("plain", topic.heading)], where)
    records = [heading]
    for paragraph in topic.paragraphs:
        if records[-1].kind != paragraph.kind or records[-1] is heading:
            records.append(TextRecord(paragraph.kind))
        records[-1].paragraph(paragraph.spans, f"{name}:{paragraph.line}, topic '{topic.context}'")
    return [r.link_data() for r in records]


def record(kind, data1, data2, prev, next_):
    size = RECORD_HEADER + len(data1) + len(data2)
    return struct.pack("<IIIIIB", size, len(data2), prev, next_, RECORD_HEADER + len(data1), kind) + data1 + data2


def layout_topics(source, name):
    """|TOPIC's content and every topic's offset (the characters before its header)."""
    planned = []  # per topic: (title bytes, [(data1, data2, length)])
    for topic in source.topics:
        planned.append((encode(topic.heading, f"{name}, topic '{topic.context}'"), topic_records(topic, name)))

    # Every record's TOPICPOS is 12 + its offset in the block's (decompressed) data.
    positions = []  # per topic: [header position, text positions...]
    position = BLOCK_HEADER
    for title, texts in planned:
        here = [position]
        position += RECORD_HEADER + TOPIC_HEADER_DATA1 + len(title)
        for d1, d2, _ in texts:
            here.append(position)
            position += RECORD_HEADER + len(d1) + len(d2)
        positions.append(here)
    chain = [p for here in positions for p in here]

    data = bytearray()
    ends = []  # the data's length after each topic
    offsets = []
    characters = 0
    index = 0
    for number, (title, texts) in enumerate(planned):
        offsets.append(characters)
        here = positions[number]
        header_size = RECORD_HEADER + TOPIC_HEADER_DATA1 + len(title)
        topic_size = header_size + sum(RECORD_HEADER + len(d1) + len(d2) for d1, d2, _ in texts)
        next_topic = positions[number + 1][0] if number + 1 < len(positions) else NONE
        header1 = struct.pack("<IIIIIII", topic_size, NONE, NONE, number, NONE, here[1], next_topic)

        def link(i):
            return (chain[i - 1] if i > 0 else NONE), (chain[i + 1] if i + 1 < len(chain) else NONE)

        data += record(0x02, header1, title, *link(index))
        index += 1
        for d1, d2, length in texts:
            data += record(0x20, d1, d2, *link(index))
            index += 1
            characters += length
        ends.append(len(data))

    packed = lz77.compress(data)
    if len(packed) > BLOCK_DATA or len(data) > BLOCK_EXPANDED:
        # Name the first topic that no longer fits.
        for topic, end in zip(source.topics, ends):
            size = len(lz77.compress(data[:end]))
            if size > BLOCK_DATA or end > BLOCK_EXPANDED:
                raise HelpSourceError(
                    f"{name}:{topic.line}, topic '{topic.context}': the topics up to here take {end} bytes, "
                    f"{size} compressed; one topic block holds {BLOCK_EXPANDED}, {BLOCK_DATA} compressed")
    block = struct.pack("<III", NONE, BLOCK_HEADER, NONE) + packed
    # The viewer decompresses the whole block: the zeros after the data come out as zeros.
    return block + bytes(BLOCK_SIZE - len(block)), offsets


def internal_file(content):
    return struct.pack("<IIB", len(content) + 9, len(content), 4) + content


def btree(flags, page_size, layout, entries, what):
    """A B+ tree of one leaf page; entries are already encoded and in key order."""
    body = b"".join(entries)
    unused = page_size - 8 - len(body)
    if unused < 0:
        raise HelpSourceError(f"{what} take {len(body)} bytes; their index page holds {page_size - 8}")
    header = struct.pack("<HHH16shhhhhhi", 0x293B, flags, page_size, layout, 0, 0, 0, -1, 1, 1, len(entries))
    page = struct.pack("<Hhhh", unused, len(entries), -1, -1) + body
    return header + page + bytes(page_size - len(page))


def system_file(title, contents_offset, generated):
    content = struct.pack("<HHHIH", 0x036C, 21, 1, generated, COMPRESSED_4K)
    data = title + b"\0"
    content += struct.pack("<HH", 1, len(data)) + data
    content += struct.pack("<HHI", 3, 4, contents_offset)
    return content


def font_file():
    content = struct.pack("<HHHH", len(FONT_FACES), len(FONTS), 8, 8 + 32 * len(FONT_FACES))
    content += b"".join(face.encode("ascii").ljust(32, b"\0") for face in FONT_FACES)
    for attributes, size, family, face in FONTS:
        content += struct.pack("<BBBH3s3s", attributes, size, family, face, b"\0\0\0", b"\xff\xff\xff")
    return content


def build(source, name="<source>", generated=0):
    """The help file's bytes. generated is the build time written into |SYSTEM."""
    topic, offsets = layout_topics(source, name)
    hashes = {}
    for t, offset in zip(source.topics, offsets):
        h = context_hash(t.context)
        if h in hashes:
            raise HelpSourceError(f"{name}:{t.line}: topic '{t.context}' has the same context hash as "
                                  f"'{hashes[h][0]}'; rename one")
        hashes[h] = (t.context, offset)
    context_entries = [struct.pack("<iI", h, offset) for h, (_, offset) in sorted(hashes.items())]
    titles = [struct.pack("<I", offset) + encode(t.heading, name) + b"\0" for t, offset in zip(source.topics, offsets)]

    files = {
        "|SYSTEM": system_file(encode(source.title, name), offsets[0], generated),
        "|FONT": font_file(),
        "|CONTEXT": btree(0x0002, 0x0800, b"L4", context_entries, f"{name}: the context names"),
        "|TTLBTREE": btree(0x0002, 0x0800, b"Lz", titles, f"{name}: the topic titles"),
        "|TOPIC": topic,
    }
    out = bytearray(16)
    places = {}
    for file_name, content in files.items():
        places[file_name] = len(out)
        out += internal_file(content)
    directory = [file_name.encode("ascii") + b"\0" + struct.pack("<I", places[file_name])
                 for file_name in sorted(files, key=lambda n: n.encode("ascii"))]
    directory_place = len(out)
    out += internal_file(btree(0x0402, 0x0400, b"z4", directory, "the internal files"))
    out[0:16] = struct.pack("<IIII", 0x00035F3F, directory_place, NONE, len(out))
    return bytes(out)
