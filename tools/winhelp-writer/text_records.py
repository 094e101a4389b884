"""A topic's text as text records: paragraphs of one format each, strings paired with the
character-formatting commands that run between them.

The viewer shows a string, runs a command, shows the next string, and stops at the final
END command, so a record holds exactly one more string than it has commands before END.
"""
import struct

from help_source import HelpSourceError, Span, quote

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

# The most bytes one record may take: what one topic block expands to. A record's character
# count is a compressed 16-bit number, so this also keeps it in range.
MAX_RECORD = 0x4000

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
    """One text record: paragraphs of one format."""

    def __init__(self, kind):
        self.kind = kind
        self.strings = [bytearray()]
        self.commands = bytearray()

    def size(self):
        return sum(len(s) + 1 for s in self.strings) + len(self.commands)

    def _text(self, data):
        self.strings[-1] += data

    def _command(self, data):
        self.commands += data
        self.strings.append(bytearray())

    def paragraph(self, spans, where):
        base = FORMATS[self.kind][0]
        self._command(bytes([CMD_FONT]) + struct.pack("<H", base))
        for span in spans:
            data = encode(span.text, where)
            if span.style == "plain":
                self._text(data)
            elif span.style in ("bold", "fixed"):
                self._command(bytes([CMD_FONT]) + struct.pack("<H", BOLD if span.style == "bold" else FIXED))
                self._text(data)
                self._command(bytes([CMD_FONT]) + struct.pack("<H", base))
            else:
                self._command(bytes([CMD_JUMP]) + struct.pack("<i", context_hash(span.target)))
                self._text(data)
                self._command(bytes([CMD_END_HOTSPOT]))
        self._command(bytes([CMD_END_PARAGRAPH]))

    def link_data(self):
        """LinkData1, LinkData2 and the characters the record adds to the topic offset."""
        data2 = b"".join(bytes(s) + b"\0" for s in self.strings)
        _, bits, fields = FORMATS[self.kind]
        data1 = cs32(len(data2)) + cu16(len(data2)) + b"\x00\x80" + b"\x00\x00" + struct.pack("<H", bits)
        data1 += b"".join(cs16(v) for v in fields) + self.commands + bytes([CMD_END])
        # The length counts every NUL: it is what this record adds to the topic offset.
        return data1, data2, len(data2)


def _one_paragraph(kind, spans, where):
    record = TextRecord(kind)
    record.paragraph(spans, where)
    if record.size() > MAX_RECORD:
        raise HelpSourceError(f"{where}: the paragraph takes {record.size()} bytes; "
                              f"one topic block holds {MAX_RECORD}")
    return record


def topic_records(topic, name):
    """The link data of one topic's text records: its heading, then runs of paragraphs of one
    kind, a run cut where a record would outgrow a block."""
    records = [_one_paragraph("heading", [Span("plain", topic.heading)], f"{name}:{topic.line}, topic {quote(topic.context)}")]
    for paragraph in topic.paragraphs:
        where = f"{name}:{paragraph.line}, topic {quote(topic.context)}"
        alone = _one_paragraph(paragraph.kind, paragraph.spans, where)
        last = records[-1]
        if len(records) > 1 and last.kind == paragraph.kind and last.size() + alone.size() <= MAX_RECORD:
            last.paragraph(paragraph.spans, where)
        else:
            records.append(alone)
    return [r.link_data() for r in records]
