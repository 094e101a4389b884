"""The help writer's output read back by a reader of its own, and the writer's refusals.

The reader below walks the file the way the help viewer does (header, directory, internal
files, the record chain of |TOPIC) and shares no code with the writer.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WRITER = os.path.join(ROOT, "tools", "winhelp-writer")
sys.path.insert(0, WRITER)

import help_source  # noqa: E402
import winhelp_file  # noqa: E402

FIXTURE = """\
# a comment line
title: Fixture Help

= contents: Fixture Contents
Start *here*, then
read on.
- [The notation](notation)
- [Events](Events)

= notation: The key-sequence notation
Type `{\\065}` or `{ENTER}`; a star: \\*.
Back to [the contents](contents).

= events: Events
*OnKey* comes first. See [notation](NOTATION).
"""
HEADINGS = {"contents": "Fixture Contents", "notation": "The key-sequence notation", "events": "Events"}


def write(text):
    return winhelp_file.build(help_source.parse(text, "fixture.help"), "fixture.help")


def unsigned16(data, at):
    return struct.unpack_from("<H", data, at)[0]


class Reader:
    """Reads a help file the way the viewer does; fails on anything the viewer would refuse."""

    def __init__(self, data, test):
        self.data = data
        self.t = test
        magic, directory, free, size = struct.unpack_from("<IIiI", data, 0)
        test.assertEqual(magic, 0x00035F3F)
        test.assertEqual(free, -1)
        test.assertEqual(size, len(data), "the header's size is the file's size")
        names = self.btree(self.internal(directory), b"z4", self.directory_entry)
        keys = [name for name, _ in names]
        test.assertEqual(keys, sorted(keys), "directory in byte order")
        self.files = {name.decode(): self.internal(offset) for name, offset in names}
        for required in ("|SYSTEM", "|FONT", "|CONTEXT", "|TOPIC"):
            test.assertIn(required, self.files)

    def internal(self, offset):
        reserved, used, _flags = struct.unpack_from("<IIB", self.data, offset)
        self.t.assertEqual(reserved, used + 9)
        self.t.assertLessEqual(offset + reserved, len(self.data))
        return self.data[offset + 9:offset + 9 + used]

    @staticmethod
    def directory_entry(page, at):
        end = page.index(b"\0", at)
        return (page[at:end], struct.unpack_from("<I", page, end + 1)[0]), end + 5

    def btree(self, content, layout, entry):
        magic, _flags, page_size, letters = struct.unpack_from("<HHH16s", content, 0)
        self.t.assertEqual(magic, 0x293B)
        self.t.assertEqual(letters.rstrip(b"\0"), layout)
        root, must_be_minus_one, pages, levels, total = struct.unpack_from("<hhhhi", content, 26)
        self.t.assertEqual((root, must_be_minus_one, pages, levels), (0, -1, 1, 1))
        page = content[38:38 + page_size]
        self.t.assertEqual(len(content), 38 + page_size)
        unused, count = struct.unpack_from("<Hh", page, 0)
        self.t.assertEqual(count, total)
        entries, at = [], 8
        for _ in range(count):
            value, at = entry(page, at)
            entries.append(value)
        self.t.assertEqual(unused, page_size - at)
        return entries

    def context(self):
        entries = self.btree(self.files["|CONTEXT"], b"L4", lambda page, at: (struct.unpack_from("<iI", page, at), at + 8))
        hashes = [h for h, _ in entries]
        self.t.assertEqual(hashes, sorted(hashes), "|CONTEXT sorted by signed hash")
        return dict(entries)

    def system(self):
        content = self.files["|SYSTEM"]
        self.t.assertEqual(struct.unpack_from("<HHH", content, 0), (0x036C, 21, 1))
        self.t.assertEqual(unsigned16(content, 10), 4, "LZ77 topic blocks of 4096 bytes")
        records, at = {}, 12
        while at < len(content):
            kind, size = struct.unpack_from("<HH", content, at)
            records[kind] = content[at + 4:at + 4 + size]
            at += 4 + size
        self.t.assertEqual(at, len(content))
        return records

    def topics(self):
        """Walks the record chain from TOPICPOS 12: per topic its offset, its title and its
        paragraphs as (font, text) runs and jumps, decoded strictly."""
        content = self.files["|TOPIC"]
        self.t.assertEqual(len(content), 4096)
        self.t.assertEqual(struct.unpack_from("<iii", content, 0), (-1, 12, -1))
        area = expand(content[12:])
        self.t.assertLessEqual(len(area), 0x4000, "a block expands to 16 KiB at most")
        topics, characters, previous, position = [], 0, -1, 12
        while position != -1:
            at = position - 12
            size, length2, prev, next_, length1, kind = struct.unpack_from("<IIiiIB", area, at)
            self.t.assertEqual(prev, previous, "the chain's back link")
            self.t.assertEqual(length2, size - length1)
            data1, data2 = area[at + 21:at + length1], area[at + length1:at + size]
            if kind == 0x02:
                topics.append({"offset": characters, "title": data2.decode("cp1252"), "paragraphs": [],
                               "position": position, "size": struct.unpack_from("<I", data1, 0)[0], "records": []})
            else:
                self.t.assertEqual(kind, 0x20)
                characters += self.text_record(data1, data2, topics[-1])
            topics[-1]["records"].append(size)
            previous, position = position, next_
        for topic in topics:
            self.t.assertEqual(topic["size"], sum(topic["records"]), "topic size")
        self.t.assertTrue(all(b == 0 for b in area[at + size:]), "nothing but zeros after the last record")
        self.used = at + size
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
        self.t.assertEqual(length, len(data2), "the length counts every NUL")
        self.t.assertEqual(expanded, len(data2))
        bits = unsigned16(data1, at + 4)
        at += 6
        fields = []
        for bit in (0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040):
            if bits & bit:
                fields.append((data1[at] - 0x80) // 2)
                at += 1
        self.t.assertEqual(bits & ~0x0056, 0, "only spacing and indent bits")
        strings = data2.split(b"\0")
        self.t.assertEqual(strings[-1], b"", "every string ends with a NUL")
        strings = [s.decode("cp1252") for s in strings[:-1]]
        paragraph, font, jump, shown = [], None, None, 0
        while True:
            text = strings[shown]
            shown += 1
            if text:
                self.t.assertIsNotNone(font, "a font before any text")
                (jump if jump is not None else paragraph).append((font, text))
            command = data1[at]
            if command == 0xFF:
                self.t.assertEqual(at + 1, len(data1), "0xFF is the last command")
                break
            if command == 0x80:
                font = unsigned16(data1, at + 1)
                at += 3
            elif command == 0xE3:
                self.t.assertIsNone(jump, "jumps do not nest")
                target = struct.unpack_from("<i", data1, at + 1)[0]
                jump = []
                at += 5
            elif command == 0x89:
                paragraph.append(("jump", target, "".join(t for _, t in jump)))
                jump = None
                at += 1
            elif command == 0x82:
                self.t.assertIsNone(jump, "a jump ends before its paragraph")
                topic["paragraphs"].append({"fields": fields, "runs": paragraph})
                paragraph = []
                at += 1
            else:
                self.t.fail(f"unknown command {command:#x}")
        self.t.assertEqual(shown, len(strings), "one string per command")
        self.t.assertEqual(paragraph, [], "every paragraph ends with 0x82")
        return length


def expand(block):
    """Undoes the topic block's LZ77, over the whole block as the viewer does: a flag byte,
    lowest bit first, 0 a literal, 1 a u16 (length - 3) << 12 | (distance - 1)."""
    out, i = bytearray(), 0
    while i < len(block):
        flags = block[i]
        i += 1
        for bit in range(8):
            if i >= len(block):
                break
            if flags >> bit & 1:
                code = unsigned16(block, i)
                i += 2
                for _ in range((code >> 12) + 3):
                    out.append(out[len(out) - (code & 0xFFF) - 1])
            else:
                out.append(block[i])
                i += 1
    return bytes(out)


def plain_text(paragraph):
    return "".join(run[2] if run[0] == "jump" else run[1] for run in paragraph["runs"])


class WrittenFileTest(unittest.TestCase):
    def setUp(self):
        self.data = write(FIXTURE)
        self.reader = Reader(self.data, self)
        self.topics = self.reader.topics()
        self.context = self.reader.context()

    def test_every_context_offset_points_at_its_topics_heading(self):
        self.assertEqual(len(self.context), len(HEADINGS))
        by_offset = {topic["offset"]: topic for topic in self.topics}
        self.assertEqual(len(by_offset), len(self.topics), "topic offsets differ")
        for name, heading in HEADINGS.items():
            offset = self.context[winhelp_file.context_hash(name)]
            topic = by_offset[offset]
            self.assertEqual(topic["title"], heading, name)
            first = topic["paragraphs"][0]
            self.assertEqual(first["runs"], [(winhelp_file.HEADING, heading)], f"{name}: the heading comes first")
        system = self.reader.system()
        self.assertEqual(system[1], b"Fixture Help\0")
        self.assertEqual(struct.unpack("<I", system[3])[0], self.topics[0]["offset"], "contents is the first topic")

    def test_every_jump_finds_its_target_in_the_context_index(self):
        jumps = [(topic["title"], run[1], run[2]) for topic in self.topics for p in topic["paragraphs"]
                 for run in p["runs"] if run[0] == "jump"]
        self.assertEqual([(t, text) for t, _, text in jumps], [
            ("Fixture Contents", "The notation"), ("Fixture Contents", "Events"),
            ("The key-sequence notation", "the contents"), ("Events", "notation")])
        targets = {"The notation": "notation", "Events": "events", "the contents": "contents", "notation": "notation"}
        by_offset = {topic["offset"]: topic["title"] for topic in self.topics}
        for title, target, text in jumps:
            self.assertIn(target, self.context, f"jump '{text}' in '{title}'")
            self.assertEqual(by_offset[self.context[target]], HEADINGS[targets[text]])

    def test_paragraphs_keep_their_text_fonts_and_indents(self):
        contents, notation, events = self.topics
        body = contents["paragraphs"][1]
        self.assertEqual(plain_text(body), "Start here, then read on.", "lines join with a blank")
        self.assertIn((winhelp_file.BOLD, "here"), body["runs"])
        self.assertEqual([p["fields"] for p in contents["paragraphs"]], [[12], [6], [6, 20], [6, 20]],
                         "space after a heading, a paragraph; list entries indented")
        self.assertEqual(plain_text(notation["paragraphs"][1]),
                         "Type {\\065} or {ENTER}; a star: *. Back to the contents.")
        self.assertIn((winhelp_file.FIXED, "{\\065}"), notation["paragraphs"][1]["runs"],
                      "a fixed span is literal, backslash included")
        self.assertEqual(events["paragraphs"][1]["runs"][0], (winhelp_file.BOLD, "OnKey"))

    def test_titles_index_lists_every_topic_by_offset(self):
        def entry(page, at):
            end = page.index(b"\0", at + 4)
            return (struct.unpack_from("<I", page, at)[0], page[at + 4:end].decode()), end + 1

        titles = self.reader.btree(self.reader.files["|TTLBTREE"], b"Lz", entry)
        self.assertEqual(titles, [(topic["offset"], topic["title"]) for topic in self.topics])

    def test_the_same_source_gives_the_same_bytes(self):
        self.assertEqual(write(FIXTURE), self.data)


class Lz77Test(unittest.TestCase):
    def test_what_is_compressed_expands_to_itself(self):
        with open(os.path.join(ROOT, "README.md"), "rb") as f:
            text = f.read()[:16384]
        generator = random.Random(7)
        noise = bytes(generator.randrange(256) for _ in range(5000))
        cases = {
            "nothing": b"",
            "two bytes": b"ab",
            "a run that copies from itself": b"x" * 1000,
            "a repeat at the farthest distance": b"ABCDEFGH" + noise[:4088] + b"ABCDEFGH",
            "a repeat just beyond it": b"ABCDEFGH" + noise[:4095] + b"ABCDEFGH",
            "text": text,
            "noise": noise,
        }
        for label, data in cases.items():
            with self.subTest(label):
                packed = winhelp_file.lz77.compress(data)
                self.assertEqual(expand(packed), data)
        self.assertLess(len(winhelp_file.lz77.compress(cases["text"])), 0.6 * len(cases["text"]))


class ContextHashTest(unittest.TestCase):
    def test_hashes_match_the_viewers(self):
        # Checked against the viewer's own hashing of these names.
        for name, expected in [("notation", 0x80E5986E), ("events", 0xBFDB4589),
                               ("properties", 0x257840DF), ("contents", 0x25F4558A), ("Properties", 0x257840DF)]:
            self.assertEqual(winhelp_file.context_hash(name) & 0xFFFFFFFF, expected, name)


def words(count, seed=1):
    """Words that do not repeat, so that they hardly compress."""
    generator = random.Random(seed)
    return " ".join("".join(generator.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(6)) for _ in range(count))


class RefusalTest(unittest.TestCase):
    CASES = [
        ("text over one block", "title: T\n= contents: C\nsmall\n= big: Big\n" + words(800) + "\n",
         ["fixture.help:4, topic 'big'", "4084 compressed"]),
        ("text over one block expanded, though it compresses well", "title: T\n= contents: C\nsmall\n"
         "= big: Big\n" + "word " * 4000 + "\n", ["topic 'big'", "holds 16384"]),
        ("unknown jump target", "title: T\n= contents: C\nSee [x](nowhere).\n",
         ["fixture.help:3, topic 'contents'", "unknown topic 'nowhere'"]),
        ("duplicate context name", "title: T\n= contents: C\n= Contents: D\n",
         ["fixture.help:3", "topic 'Contents' is defined twice", "line 2"]),
        ("context name the hash cannot take", "title: T\n= con-tents: C\n", ["'con-tents' is not a context name"]),
        ("unclosed span", "title: T\n= contents: C\nsome *bold\n", ["topic 'contents'", "bold span (*) is not closed"]),
        ("character outside code page 1252", "title: T\n= contents: C\nkey \u4e2d\n",
         ["topic 'contents'", "U+4E2D", "code page 1252"]),
        ("text before the first topic", "title: T\nstray\n= contents: C\n", ["fixture.help:2", "before the first topic"]),
        ("no title", "= contents: C\n", ["no 'title:' line"]),
    ]

    def test_each_refusal_names_the_place(self):
        for label, source, fragments in self.CASES:
            with self.subTest(label):
                with self.assertRaises(help_source.HelpSourceError) as caught:
                    write(source)
                for fragment in fragments:
                    self.assertIn(fragment, str(caught.exception))

    def test_the_limit_is_one_compressed_block(self):
        # The most words that are accepted fill the block to within a word, and the reader
        # reads that fullest file back.
        def source(count):
            return "title: T\n= contents: C\n" + words(count) + "\n"

        accepted, refused = 1, 2000
        with self.assertRaises(help_source.HelpSourceError):
            write(source(refused))
        while refused - accepted > 1:
            middle = (accepted + refused) // 2
            try:
                write(source(middle))
                accepted = middle
            except help_source.HelpSourceError:
                refused = middle
        reader = Reader(write(source(accepted)), self)
        reader.topics()
        self.assertEqual(plain_text(reader.topics()[0]["paragraphs"][1]), words(accepted))
        topic = reader.files["|TOPIC"]
        packed = len(topic.rstrip(b"\0")) - 12  # the compressed records, give or take a zero
        self.assertGreater(packed, 4084 - 10)

    def test_the_program_fails_and_leaves_no_file(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "bad.help")
            output = os.path.join(folder, "bad.hlp")
            with open(source, "w", encoding="utf-8") as f:
                f.write("title: T\n= contents: C\nSee [x](nowhere).\n")
            with open(output, "wb") as f:
                f.write(b"stale")
            run = subprocess.run([sys.executable, os.path.join(WRITER, "write_winhelp.py"), source, output],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("unknown topic 'nowhere'", run.stderr)
            self.assertFalse(os.path.exists(output), "a stale file would pass for this build's")

            with open(source, "w", encoding="utf-8") as f:
                f.write(FIXTURE)
            run = subprocess.run([sys.executable, os.path.join(WRITER, "write_winhelp.py"), source, output],
                                 capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stderr), (0, ""))
            with open(output, "rb") as f:
                self.assertEqual(f.read(), write(FIXTURE))


def readme_table(header):
    """The cells of the README's table under this header row, row by row."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = lines.index(header) + 2
    rows = []
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        rows.append([cell.strip() for cell in line.strip("|").split(" | ")])
    return rows


def code_spans(cell):
    return [part for i, part in enumerate(cell.split("`")) if i % 2 == 1]


class ShippedHelpTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(ROOT, "demo", "help", "TTypomat.help"), encoding="utf-8") as f:
            self.source = help_source.parse(f.read(), "TTypomat.help")

    def topic_text(self, context):
        topic = next(t for t in self.source.topics if t.context == context)
        return " ".join(span.text for p in topic.paragraphs for span in p.spans)

    def test_it_names_what_the_readmes_tables_name(self):
        # The README is the full reference; the help may say less, but not leave out a form,
        # a key name or a property.
        checks = [
            ("notation", "| Form | Example | Effect |", [1]),
            ("keys", "| Names | Key | Names | Key |", [0, 2]),
            ("properties", "| Property | Default | Meaning |", [0]),
        ]
        for context, header, columns in checks:
            text = self.topic_text(context) + " " + self.topic_text("events")
            words = set(text.replace("(", " ").split())
            for row in readme_table(header):
                for column in columns:
                    for name in code_spans(row[column]) if column < len(row) else []:
                        with self.subTest(topic=context, name=name):
                            found = name in words if context != "notation" else name in text
                            self.assertTrue(found, f"'{name}' is in the README's table, not in the help")

    def test_the_demos_help_reaches_every_topic_from_the_contents(self):
        reader = Reader(winhelp_file.build(self.source, "TTypomat.help"), self)
        topics = reader.topics()
        context = reader.context()
        by_offset = {topic["offset"]: topic for topic in topics}
        self.assertEqual(topics[0]["title"], "Typomat Help")
        reached = {by_offset[context[run[1]]]["title"] for p in topics[0]["paragraphs"] for run in p["runs"]
                   if run[0] == "jump"}
        self.assertEqual(reached, {topic["title"] for topic in topics[1:]})


if __name__ == "__main__":
    unittest.main()
