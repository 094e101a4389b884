"""Reads a help file the way the help viewer does: header, directory, internal files, and the
record chain of |TOPIC across its blocks. It shares no code with the writer, and raises
Malformed on anything the viewer would refuse or misread."""
import struct


class Malformed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Malformed(what)


def unsigned16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def expand(block):
    """Undoes a topic block's LZ77, over the whole block as the viewer does: a flag byte,
    lowest bit first, 0 a literal, 1 a u16 (length - 3) << 12 | (distance - 1)."""
    out, i = bytearray(), 0
    while i < len(block):
        flags = block[i]
        i += 1
        for bit in range(8):
            if i >= len(block):
                break
            if flags >> bit & 1:
                check(i + 2 <= len(block), "a reference cut off at the block's end")
                code = unsigned16(block, i)
                i += 2
                distance = (code & 0xFFF) + 1
                check(distance <= len(out), "a reference before the block's start")
                for _ in range((code >> 12) + 3):
                    out.append(out[len(out) - distance])
            else:
                out.append(block[i])
                i += 1
    return bytes(out)


class HelpFile:
    def __init__(self, data):
        self.data = data
        check(len(data) >= 16, "shorter than its header")
        magic, directory, free, size = struct.unpack_from("<IIiI", data, 0)
        check(magic == 0x00035F3F, "file magic")
        check(free == -1, "no free list")
        check(size == len(data), "the header's size is the file's size")
        names = self.btree(self.internal(directory), b"z4", self.directory_entry)
        keys = [name for name, _ in names]
        check(keys == sorted(keys), "directory in byte order")
        self.files = {name.decode(): self.internal(offset) for name, offset in names}
        for required in ("|SYSTEM", "|FONT", "|CONTEXT", "|TOPIC"):
            check(required in self.files, f"no {required}")

    def internal(self, offset):
        reserved, used, _flags = struct.unpack_from("<IIB", self.data, offset)
        check(reserved == used + 9, "reserved = used + 9")
        check(offset + reserved <= len(self.data), "an internal file beyond the end")
        return self.data[offset + 9:offset + 9 + used]

    @staticmethod
    def directory_entry(page, at):
        end = page.index(b"\0", at)
        return (page[at:end], struct.unpack_from("<I", page, end + 1)[0]), end + 5

    def btree(self, content, layout, entry):
        magic, _flags, page_size, letters = struct.unpack_from("<HHH16s", content, 0)
        check(magic == 0x293B, "B+ tree magic")
        check(letters.rstrip(b"\0") == layout, f"B+ tree layout {layout}")
        root, must_be_minus_one, pages, levels, total = struct.unpack_from("<hhhhi", content, 26)
        check((root, must_be_minus_one, pages, levels) == (0, -1, 1, 1), "one leaf page")
        page = content[38:38 + page_size]
        check(len(content) == 38 + page_size, "the tree is its header and its page")
        unused, count = struct.unpack_from("<Hh", page, 0)
        check(count == total, "entry count")
        entries, at = [], 8
        for _ in range(count):
            value, at = entry(page, at)
            entries.append(value)
        check(unused == page_size - at, "unused bytes of the page")
        return entries

    def context(self):
        entries = self.btree(self.files["|CONTEXT"], b"L4", lambda page, at: (struct.unpack_from("<iI", page, at), at + 8))
        hashes = [h for h, _ in entries]
        check(hashes == sorted(hashes), "|CONTEXT sorted by signed hash")
        return dict(entries)

    def titles(self):
        def entry(page, at):
            end = page.index(b"\0", at + 4)
            return (struct.unpack_from("<I", page, at)[0], page[at + 4:end].decode("cp1252")), end + 1

        return self.btree(self.files["|TTLBTREE"], b"Lz", entry)

    def keywords(self):
        """Keyword -> the topic offsets it names, from |KWBTREE and |KWDATA."""
        def entry(page, at):
            end = page.index(b"\0", at)
            count, start = struct.unpack_from("<hI", page, end + 1)
            return (page[at:end].decode("cp1252"), count, start), end + 7

        entries = self.btree(self.files["|KWBTREE"], b"F24", entry)
        keys = [keyword.lower() for keyword, _, _ in entries]
        check(keys == sorted(keys), "keywords in order, case ignored")
        data = self.files["|KWDATA"]
        check(sum(count for _, count, _ in entries) * 4 == len(data), "|KWDATA holds every keyword's topics")
        return {keyword: [struct.unpack_from("<I", data, start + 4 * i)[0] for i in range(count)]
                for keyword, count, start in entries}

    def system(self):
        content = self.files["|SYSTEM"]
        check(struct.unpack_from("<HHH", content, 0) == (0x036C, 21, 1), "|SYSTEM magic and version")
        check(unsigned16(content, 10) == 4, "LZ77 topic blocks of 4096 bytes")
        records, at = {}, 12
        while at < len(content):
            kind, size = struct.unpack_from("<HH", content, at)
            records[kind] = content[at + 4:at + 4 + size]
            at += 4 + size
        check(at == len(content), "|SYSTEM records end with the file")
        return records

    def blocks(self):
        """Each topic block's header fields and its expanded data."""
        content = self.files["|TOPIC"]
        check(len(content) % 4096 == 0 and content, "whole topic blocks")
        result = []
        for start in range(0, len(content), 4096):
            area = expand(content[start + 12:start + 4096])
            check(len(area) <= 0x4000, "a block expands to 16 KiB at most")
            result.append((struct.unpack_from("<iii", content, start), area))
        return result

    def topics(self):
        """Walks the record chain from position 12: per topic its offset, its title, its block
        and its paragraphs as (font, text) runs and jumps, decoded strictly. A topic's offset
        is block × 0x8000 + the characters of the block's text records before it."""
        blocks = self.blocks()
        topics, previous, position = [], -1, 12
        characters, block_of_last = 0, 0
        self.last_in_block = {}
        self.first_in_block = {}
        self.last_header_in_block = {}
        ends = {}
        while position != -1:
            block, at = (position - 12) >> 14, (position - 12) & 0x3FFF
            check(block < len(blocks), f"position {position:#x} beyond the last block")
            area = blocks[block][1]
            check(at + 21 <= len(area), f"position {position:#x} beyond its block's data")
            if block != block_of_last:
                check(block == block_of_last + 1, "the chain runs through the blocks in order")
                characters, block_of_last = 0, block
            self.first_in_block.setdefault(block, position)
            self.last_in_block[block] = position
            size, length2, prev, next_, length1, kind = struct.unpack_from("<IIiiIB", area, at)
            check(prev == previous, "the chain's back link")
            check(length2 == size - length1 and 21 <= length1 <= size, "record lengths")
            check(at + size <= len(area), "a record beyond its block's data")
            data1, data2 = area[at + 21:at + length1], area[at + length1:at + size]
            ends[block] = at + size
            if kind == 0x02:
                self.last_header_in_block[block] = position
                topics.append({"offset": block * 0x8000 + characters, "title": data2.decode("cp1252"),
                               "paragraphs": [], "position": position, "block": block,
                               "size": struct.unpack_from("<I", data1, 0)[0],
                               "number": struct.unpack_from("<I", data1, 12)[0],
                               "scroll": struct.unpack_from("<I", data1, 20)[0],
                               "next topic": struct.unpack_from("<i", data1, 24)[0], "records": []})
            else:
                check(kind == 0x20, f"record kind {kind:#x}")
                check(topics, "text before the first topic header")
                characters += self.text_record(data1, data2, topics[-1])
            topics[-1]["records"].append((position, size))
            previous, position = position, next_
        check(len(self.first_in_block) == len(blocks), "every block holds records")
        for number, topic in enumerate(topics):
            check(topic["number"] == number, "topic numbers run on")
            check(topic["size"] == sum(size for _, size in topic["records"]), "topic size")
            check(topic["scroll"] == (topic["records"][1][0] if len(topic["records"]) > 1 else -1) & 0xFFFFFFFF,
                  "the scrolling region starts at the first text record")
            following = topics[number + 1]["position"] if number + 1 < len(topics) else -1
            check(topic["next topic"] == following, "the link to the next topic header")
        for block, (header, area) in enumerate(blocks):
            check(all(b == 0 for b in area[ends[block]:]), "nothing but zeros after a block's last record")
            check(header == (self.last_in_block.get(block - 1, -1), self.first_in_block[block],
                             self.last_header_in_block.get(block - 1, -1)), f"block {block}'s header")
        return topics

    def text_record(self, data1, data2, topic):
        def cs32(at):
            value = unsigned16(data1, at)
            if value & 1:
                return (struct.unpack_from("<I", data1, at)[0] - 0x80000000) // 2, at + 4
            return (value - 0x8000) // 2, at + 2

        def cu16(at):
            if data1[at] & 1:
                return unsigned16(data1, at) // 2, at + 2
            return data1[at] // 2, at + 1

        expanded, at = cs32(0)
        length, at = cu16(at)
        check(length == len(data2), "the length counts every NUL")
        check(expanded == len(data2), "the expanded size")
        bits = unsigned16(data1, at + 4)
        at += 6
        fields = []
        for bit in (0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040):
            if bits & bit:
                fields.append((data1[at] - 0x80) // 2)
                at += 1
        check(bits & ~0x0056 == 0, "only spacing and indent bits")
        strings = data2.split(b"\0")
        check(strings[-1] == b"", "every string ends with a NUL")
        strings = [s.decode("cp1252") for s in strings[:-1]]
        paragraph, font, jump, shown = [], None, None, 0
        while True:
            check(shown < len(strings), "a command without its string")
            text = strings[shown]
            shown += 1
            if text:
                check(font is not None, "a font before any text")
                (jump if jump is not None else paragraph).append((font, text))
            check(at < len(data1), "no final 0xFF")
            command = data1[at]
            if command == 0xFF:
                check(at + 1 == len(data1), "0xFF is the last command")
                break
            if command == 0x80:
                font = unsigned16(data1, at + 1)
                at += 3
            elif command == 0xE3:
                check(jump is None, "jumps do not nest")
                target = struct.unpack_from("<i", data1, at + 1)[0]
                jump = []
                at += 5
            elif command == 0x89:
                check(jump is not None, "a hotspot's end without its start")
                paragraph.append(("jump", target, "".join(t for _, t in jump)))
                jump = None
                at += 1
            elif command == 0x82:
                check(jump is None, "a jump ends before its paragraph")
                topic["paragraphs"].append({"fields": fields, "runs": paragraph})
                paragraph = []
                at += 1
            else:
                raise Malformed(f"unknown command {command:#x}")
        check(shown == len(strings), "one string per command")
        check(paragraph == [], "every paragraph ends with 0x82")
        return length


def plain_text(paragraph):
    return "".join(run[2] if run[0] == "jump" else run[1] for run in paragraph["runs"])
