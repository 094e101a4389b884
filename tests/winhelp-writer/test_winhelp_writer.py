"""The help writer's output read back by a reader of its own (help_file_reader, which walks
the file the way the help viewer does and shares no code with the writer), and the writer's
refusals.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest
from html.parser import HTMLParser

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WRITER = os.path.join(ROOT, "tools", "winhelp-writer")
sys.path.insert(0, WRITER)
sys.path.insert(0, HERE)

import help_source  # noqa: E402
import html_pages  # noqa: E402
import lz77  # noqa: E402
import text_records  # noqa: E402
import topic_blocks  # noqa: E402
import winhelp_file  # noqa: E402
from help_file_reader import HelpFile, Malformed, expand, plain_text  # noqa: E402

FIXTURE = """\
# a comment line
title: Fixture Help

= contents: Fixture Contents
keywords: start;  the   Notation
Start *here*, then
read on.
- [The notation](notation)
- [Events](Events)

= notation: The key-sequence notation
keywords: the notation; key names
Type `{\\065}` or `{ENTER}`; a star: \\*.
Back to [the contents](contents).

= events: Events
*OnKey* comes first. See [notation](NOTATION).
"""
HEADINGS = {"contents": "Fixture Contents", "notation": "The key-sequence notation", "events": "Events"}


def write(text):
    return winhelp_file.build(help_source.parse(text, "fixture.help"), "fixture.help")


def write_with_blocks(text):
    return winhelp_file.build_with_blocks(help_source.parse(text, "fixture.help"), "fixture.help")


class Reader(HelpFile):
    """The reader, with what the viewer would refuse or misread reported as a test failure."""

    def __init__(self, data, test):
        self.t = test
        self.guarded(super().__init__, data)

    def guarded(self, call, *arguments):
        try:
            return call(*arguments)
        except Malformed as e:
            self.t.fail(f"the viewer would refuse or misread the file: {e}")

    def topics(self):
        return self.guarded(super().topics)

    def context(self):
        return self.guarded(super().context)

    def titles(self):
        return self.guarded(super().titles)

    def system(self):
        return self.guarded(super().system)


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
            offset = self.context[text_records.context_hash(name)]
            topic = by_offset[offset]
            self.assertEqual(topic["title"], heading, name)
            first = topic["paragraphs"][0]
            self.assertEqual(first["runs"], [(text_records.HEADING, heading)], f"{name}: the heading comes first")
        system = self.reader.system()
        self.assertEqual(system[1], b"Fixture Help\0")
        # The main window's definition: name and caption set, the caption the title.
        self.assertEqual(len(system[6]), 90)
        flags, _, name, caption = struct.unpack_from("<H10s9s51s", system[6])
        self.assertEqual((flags, name.rstrip(b"\0"), caption.rstrip(b"\0")), (0x0006, b"main", b"Fixture Help"))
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
        self.assertIn((text_records.BOLD, "here"), body["runs"])
        self.assertEqual([p["fields"] for p in contents["paragraphs"]], [[12], [6], [6, 20], [6, 20]],
                         "space after a heading, a paragraph; list entries indented")
        self.assertEqual(plain_text(notation["paragraphs"][1]),
                         "Type {\\065} or {ENTER}; a star: *. Back to the contents.")
        self.assertIn((text_records.FIXED, "{\\065}"), notation["paragraphs"][1]["runs"],
                      "a fixed span is literal, backslash included")
        self.assertEqual(events["paragraphs"][1]["runs"][0], (text_records.BOLD, "OnKey"))

    def test_titles_index_lists_every_topic_by_offset(self):
        self.assertEqual(self.reader.titles(), [(topic["offset"], topic["title"]) for topic in self.topics])

    def test_keywords_name_their_topics_case_ignored(self):
        keywords = self.reader.guarded(self.reader.keywords)
        offset = {topic["title"]: topic["offset"] for topic in self.topics}
        self.assertEqual(keywords, {
            "key names": [offset["The key-sequence notation"]],
            "start": [offset["Fixture Contents"]],
            "the Notation": [offset["Fixture Contents"], offset["The key-sequence notation"]],
        }, "blanks folded, one entry for both spellings, spelt as first written")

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
                packed = lz77.compress(data)
                self.assertEqual(expand(packed), data)
                # The writer's own expansion, with which it measures a block and its zeros.
                self.assertEqual(lz77.expand(packed + bytes(9)), data + bytes(8))
        self.assertLess(len(lz77.compress(cases["text"])), 0.6 * len(cases["text"]))


class ContextHashTest(unittest.TestCase):
    def test_hashes_match_the_viewers(self):
        # Checked against the viewer's own hashing of these names.
        for name, expected in [("notation", 0x80E5986E), ("events", 0xBFDB4589),
                               ("properties", 0x257840DF), ("contents", 0x25F4558A), ("Properties", 0x257840DF)]:
            self.assertEqual(text_records.context_hash(name) & 0xFFFFFFFF, expected, name)


def words(count, seed=1):
    """Words that do not repeat, so that they hardly compress."""
    generator = random.Random(seed)
    return " ".join("".join(generator.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(6)) for _ in range(count))


def several_blocks(topics=8, count=260):
    """A contents topic that jumps to every other topic; each of those holds hardly
    compressible words and jumps on to the next one and back to the contents."""
    lines = ["title: Several Blocks", "= contents: Contents"]
    lines += [f"- [Topic {i}](topic{i})" for i in range(1, topics + 1)]
    for i in range(1, topics + 1):
        lines += ["", f"= topic{i}: Topic {i}", words(count, seed=i),
                  f"On to [the next](topic{i % topics + 1}), back to [the contents](contents)."]
    return "\n".join(lines) + "\n"


class SeveralBlocksTest(unittest.TestCase):
    def setUp(self):
        self.data, self.blocks = write_with_blocks(several_blocks())
        self.reader = Reader(self.data, self)
        self.topics = self.reader.topics()

    def test_every_jump_finds_its_topic_in_whichever_block(self):
        self.assertGreaterEqual(len(self.blocks), 3)
        self.assertEqual(len({topic["block"] for topic in self.topics}), len(self.blocks), "every block is read")
        context = self.reader.context()
        by_offset = {topic["offset"]: topic for topic in self.topics}
        for topic in self.topics:
            with self.subTest(topic["title"]):
                self.assertGreaterEqual(topic["offset"], topic["block"] * 0x8000)
                for paragraph in topic["paragraphs"]:
                    for run in paragraph["runs"]:
                        if run[0] == "jump":
                            target = by_offset[context[run[1]]]
                            self.assertEqual(run[1], text_records.context_hash(
                                "contents" if target["number"] == 0 else f"topic{target['number']}"))
        self.assertEqual(self.reader.titles(), [(topic["offset"], topic["title"]) for topic in self.topics])

    def test_words_cut_by_no_block(self):
        for number, topic in enumerate(self.topics[1:], start=1):
            self.assertEqual(plain_text(topic["paragraphs"][1]), words(260, seed=number) + " On to the next, "
                             "back to the contents.")

    def test_the_program_tells_how_full_each_block_is(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "several.help")
            with open(source, "w", encoding="utf-8") as f:
                f.write(several_blocks())
            run = subprocess.run([sys.executable, os.path.join(WRITER, "write_winhelp.py"), source,
                                  os.path.join(folder, "several.hlp")], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stderr), (0, ""))
            lines = run.stdout.splitlines()
            self.assertEqual(len(lines), len(self.blocks))
            for block, line in zip(self.blocks, lines):
                self.assertTrue(line.startswith(
                    f"several.hlp: topic block {block.number + 1} of {len(self.blocks)}: "
                    f"{len(block.packed)} of 4084 compressed bytes, {len(block.data)} of 16384 expanded; "
                    f"topics {block.topics[0].context} to "), line)


class RefusalTest(unittest.TestCase):
    CASES = [
        ("a topic over one block", "title: T\n= contents: C\nsmall\n= big: Big\n" + words(800) + "\n",
         ["fixture.help:4, topic 'big'", "4084 compressed"]),
        ("a topic over one block expanded, though it compresses well", "title: T\n= contents: C\nsmall\n"
         "= big: Big\n" + "word " * 3200 + "\n", ["fixture.help:4, topic 'big'", "holds 16384"]),
        ("a paragraph over one block", "title: T\n= contents: C\nsmall\n\n" + "x" * 40000 + "\n",
         ["fixture.help:5, topic 'contents'", "the paragraph takes 40007 bytes"]),
        ("a NUL in the text", "title: T\n= contents: C\nsee\0this\n", ["fixture.help:3:", "U+0000", "column 4"]),
        ("a lone carriage return", "title: T\n= contents: C\none\rtwo\n", ["fixture.help:3:", "U+000D"]),
        ("a title of 70,000 characters", "title: " + "T" * 70000 + "\n= contents: C\n",
         ["fixture.help:1:", "a title of 70000 characters; at most 50"]),
        ("a heading of 70,000 characters", "title: T\n= contents: " + "C" * 70000 + "\n",
         ["fixture.help:2:", "a heading of 70000 characters; at most 255"]),
        ("more topics than the context index takes", "title: T\n" + "".join(
            f"= t{i}: T\n" for i in range(300)), ["fixture.help:", "the context names outgrow their index page of 2048 bytes"]),
        ("an empty keyword", "title: T\n= contents: C\nkeywords: one;; two\n", ["fixture.help:3:", "empty keyword"]),
        ("unknown jump target", "title: T\n= contents: C\nSee [x](nowhere).\n",
         ["fixture.help:3, topic 'contents'", "unknown topic 'nowhere'"]),
        ("a jump to a long unknown name, quoted short", "title: T\n= contents: C\nSee [x](" + "n" * 5000 + ").\n",
         ["fixture.help:3, topic 'contents'", "unknown topic 'nnnnnnnnnn", "...'"]),
        ("duplicate context name", "title: T\n= contents: C\n= Contents: D\n",
         ["fixture.help:3", "topic 'Contents' is defined twice", "line 2"]),
        ("context name the hash cannot take", "title: T\n= con-tents: C\n", ["'con-tents' is not a context name"]),
        ("unclosed span", "title: T\n= contents: C\nsome *bold\n", ["topic 'contents'", "bold span (*) is not closed"]),
        ("character outside code page 1252", "title: T\n= contents: C\nkey \u4e2d\n",
         ["topic 'contents'", "U+4E2D", "code page 1252"]),
        ("text before the first topic", "title: T\nstray\n= contents: C\n", ["fixture.help:2", "before the first topic"]),
        ("no title", "= contents: C\n", ["no 'title:' line"]),
    ]

    def test_each_refusal_names_the_place_in_one_line(self):
        for label, source, fragments in self.CASES:
            with self.subTest(label):
                with self.assertRaises(help_source.HelpSourceError) as caught:
                    write(source)
                message = str(caught.exception)
                for fragment in fragments:
                    self.assertIn(fragment, message)
                self.assertNotIn("\n", message)
                self.assertLess(len(message), 300, "the message quotes no long text")

    def test_a_topic_fills_its_block_to_within_a_word(self):
        # The most words one topic may hold fill its block to within a word; two such topics
        # take a block each, and the reader reads both back.
        def source(count, topics=1):
            return "title: T\n" + "".join(f"= t{i}: C\n{words(count)}\n\n" for i in range(topics))

        accepted, refused = 1, 2000
        with self.assertRaises(help_source.HelpSourceError):
            write(source(refused, topics=2))
        while refused - accepted > 1:
            middle = (accepted + refused) // 2
            try:
                write(source(middle, topics=2))
                accepted = middle
            except help_source.HelpSourceError:
                refused = middle
        data, blocks = write_with_blocks(source(accepted, topics=2))
        self.assertEqual(len(blocks), 2)
        self.assertGreater(len(blocks[0].packed), 4084 - 10)
        reader = Reader(data, self)
        self.assertEqual([plain_text(topic["paragraphs"][1]) for topic in reader.topics()], [words(accepted)] * 2)

    def test_the_program_fails_and_leaves_no_file(self):
        program = os.path.join(WRITER, "write_winhelp.py")
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "bad.help")
            output = os.path.join(folder, "bad.hlp")
            for label, text in [("unknown jump target", b"title: T\n= contents: C\nSee [x](nowhere).\n"),
                                ("not UTF-8", b"title: T\n= contents: C\ncaf\xe9\n"),
                                ("a paragraph over a block", b"title: T\n= contents: C\n" + b"x" * 40000 + b"\n")]:
                with self.subTest(label):
                    with open(source, "wb") as f:
                        f.write(text)
                    with open(output, "wb") as f:
                        f.write(b"stale")
                    run = subprocess.run([sys.executable, program, source, output], capture_output=True, text=True)
                    self.assertEqual(run.returncode, 1)
                    self.assertRegex(run.stderr, r"^write_winhelp: .*bad\.help:3[:,] [^\n]*\n$")
                    self.assertEqual(sorted(os.listdir(folder)), ["bad.help"],
                                     "neither a stale file nor a temporary one is left")

            with open(source, "w", encoding="utf-8") as f:
                f.write(FIXTURE)
            run = subprocess.run([sys.executable, program, source, output], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stderr), (0, ""))
            self.assertEqual(sorted(os.listdir(folder)), ["bad.help", "bad.hlp"])
            with open(output, "rb") as f:
                self.assertEqual(f.read(), write(FIXTURE))


class PageReader(HTMLParser):
    """A page's title, its heading, its paragraphs' text and its links (href, text)."""

    def __init__(self, page):
        super().__init__()
        self.title, self.heading, self.paragraphs, self.links, self.tags = "", "", [], [], []
        self.open, self.href = None, None
        self.feed(page.decode("utf-8"))

    def handle_starttag(self, tag, attributes):
        self.tags.append(tag)
        if tag in ("title", "h1", "p"):
            self.open = tag
            if tag == "p":
                self.paragraphs.append("")
        elif tag == "a":
            self.href = dict(attributes)["href"]
            self.links.append([self.href, ""])

    def handle_endtag(self, tag):
        if tag == "a":
            self.href = None
        elif tag == self.open:
            self.open = None

    def handle_data(self, data):
        if self.open == "title":
            self.title += data
        elif self.open == "h1":
            self.heading += data
        elif self.open == "p":
            self.paragraphs[-1] += data
        if self.href is not None:
            self.links[-1][1] += data


class HtmlPagesTest(unittest.TestCase):
    SOURCE = FIXTURE + "\n= markup: Markup\n- a <tag> & \"quotes\", *bold <b>* and `fixed & <code>`\n"

    def setUp(self):
        self.source = help_source.parse(self.SOURCE, "fixture.help")
        self.pages = {name: PageReader(page) for name, page in html_pages.pages(self.source).items()}

    def test_one_page_per_topic_with_the_help_files_jumps_as_links(self):
        self.assertEqual(sorted(self.pages), ["contents.html", "events.html", "markup.html", "notation.html"])
        reader = Reader(write(self.SOURCE), self)
        page_of_offset = {topic["offset"]: topic["title"] for topic in reader.topics()}
        context = reader.context()
        heading_of_page = {name: page.heading for name, page in self.pages.items()}
        for topic in reader.topics():
            name = next(n for n, page in self.pages.items() if page.heading == topic["title"])
            with self.subTest(name):
                page = self.pages[name]
                self.assertEqual(page.title, f"{topic['title']} - Fixture Help")
                jumps = [(page_of_offset[context[run[1]]], run[2]) for p in topic["paragraphs"] for run in p["runs"]
                         if run[0] == "jump"]
                links = [(heading_of_page[href], text) for href, text in page.links]
                back = [] if name == "contents.html" else [("Fixture Contents", "Fixture Help")]
                self.assertEqual(links, jumps + back, "the same jumps, then the way back to the contents")
                self.assertEqual(page.paragraphs[:len(topic["paragraphs"]) - 1],
                                 [plain_text(p) for p in topic["paragraphs"][1:]], "the same text")

    def test_text_is_escaped_and_marked_up(self):
        page = html_pages.pages(self.source)["markup.html"].decode("utf-8")
        self.assertIn('<p class="item">a &lt;tag&gt; &amp; "quotes", <b>bold &lt;b&gt;</b> and '
                      "<code>fixed &amp; &lt;code&gt;</code></p>", page)
        self.assertEqual(self.pages["markup.html"].tags.count("b"), 1, "no tag from the text")
        self.assertIn('<meta name="keywords" content="start, the Notation">',
                      html_pages.pages(self.source)["contents.html"].decode("utf-8"))

    def test_terms_and_their_meanings_make_a_definition_list(self):
        source = help_source.parse(FIXTURE + "\n= terms: Terms\n"
                                   "- `~`  the Enter key\n"
                                   "- `+a ^c`  a modifier,  held: see [events](events)\n"
                                   "- plain *and* bold  together\n"
                                   "- an item without a gap\n"
                                   "- `~` and `{ENTER}`  both\n", "fixture.help")
        page = html_pages.pages(source)["terms.html"].decode("utf-8")
        self.assertIn("<dl>\n"
                      "<dt><code>~</code></dt><dd>the Enter key</dd>\n"
                      '<dt><code>+a ^c</code></dt><dd>a modifier,  held: see <a href="events.html">events</a></dd>\n'
                      "<dt>plain <b>and</b> bold</dt><dd>together</dd>\n"
                      "</dl>\n"
                      '<p class="item">an item without a gap</p>\n'
                      "<dl>\n"
                      "<dt><code>~</code> and <code>{ENTER}</code></dt><dd>both</dd>\n"
                      "</dl>\n", page)

    def test_code_at_the_texts_size_and_a_title_said_once(self):
        page = html_pages.pages(self.source)["contents.html"].decode("utf-8")
        self.assertRegex(page, r"code \{ font-family: monospace, monospace; font-size: 1em;")
        same = help_source.parse(FIXTURE.replace("= contents: Fixture Contents", "= contents: Fixture Help"),
                                 "fixture.help")
        readers = {name: PageReader(page) for name, page in html_pages.pages(same).items()}
        self.assertEqual(readers["contents.html"].title, "Fixture Help")
        self.assertEqual(readers["events.html"].title, "Events - Fixture Help")

    def test_the_program_writes_the_folder_whole_and_removes_it_on_a_refusal(self):
        program = os.path.join(WRITER, "write_html_help.py")
        with tempfile.TemporaryDirectory() as folder:
            source, output = os.path.join(folder, "help.help"), os.path.join(folder, "pages")
            os.mkdir(output)
            with open(os.path.join(output, "old.html"), "w") as f:
                f.write("from an earlier run")
            with open(source, "w", encoding="utf-8") as f:
                f.write(FIXTURE)
            run = subprocess.run([sys.executable, program, source, output], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stderr), (0, ""))
            self.assertEqual(sorted(os.listdir(output)), ["contents.html", "events.html", "notation.html"])
            self.assertEqual(sorted(os.listdir(folder)), ["help.help", "pages"], "no temporary folder left")

            with open(source, "w", encoding="utf-8") as f:
                f.write("title: T\n= contents: C\nSee [x](nowhere).\n")
            run = subprocess.run([sys.executable, program, source, output], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertRegex(run.stderr, r"^write_html_help: .*help\.help:3, topic 'contents': jump to unknown")
            self.assertEqual(sorted(os.listdir(folder)), ["help.help"], "the earlier pages are gone")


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
        # a key name, a property, an option or a push's ending.
        checks = [
            ("notation", "| Form | Example | Effect |", [1]),
            ("keys", "| Names | Key | Names | Key |", [0, 2]),
            ("properties", "| Property | Default | Meaning |", [0]),
            ("commandline", "| Option | Meaning |", [0]),
            ("push", "| `Ending` | When |", [0]),
        ]
        for context, header, columns in checks:
            text = self.topic_text(context) + " " + self.topic_text("events")
            words = set(text.replace("(", " ").split())
            for row in readme_table(header):
                for column in columns:
                    for span in code_spans(row[column]) if column < len(row) else []:
                        # An option is named by its first word: `--title TEXT` by --title.
                        name = span.split()[0] if context == "commandline" else span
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

    def test_the_viewer_test_jumps_between_topic_blocks(self):
        # wine_help_tests goes from "Events" on to "Stopping a push" and jumps from there back
        # to "Events": it reads two blocks only while the two topics lie in different ones.
        topics = Reader(winhelp_file.build(self.source, "TTypomat.help"), self).topics()
        block = {topic["title"]: topic["block"] for topic in topics}
        self.assertEqual(block["Events"], 0)
        self.assertGreater(block["Stopping a push, pacing by the target"], 0)


if __name__ == "__main__":
    unittest.main()
