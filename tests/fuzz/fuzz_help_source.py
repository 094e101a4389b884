#!/usr/bin/env python3
"""Fuzzes the help writer with generated help sources.

Usage: fuzz_help_source.py SECONDS ARTIFACT_PREFIX SEED...   (a SEED is a file or a folder)

Each input is a seed changed by a few random edits: markup and control characters put in,
stretches cut, repeated or stretched to tens of thousands of characters, lines swapped, seeds
spliced, bytes flipped. Every input must either be refused with one line that names the
source (and, where it has one, a line number inside it), or give a file that the reader of
tests/winhelp-writer reads back with the source's topics, headings, paragraphs, jumps and
keywords. Every 20th input goes through the program itself, over a stale output file: refused,
no file is left; written, the file is the one built in memory. Anything else (a traceback, a
wrong file) stops the run: the input is kept as ARTIFACT_PREFIX crash-N.help, exit status 1.
"""
import os
import random
import re
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "winhelp-writer"))
sys.path.insert(0, os.path.join(ROOT, "tests", "winhelp-writer"))

import help_source  # noqa: E402
import text_records  # noqa: E402
import winhelp_file  # noqa: E402
import write_winhelp  # noqa: E402
from help_file_reader import HelpFile, plain_text  # noqa: E402

NAME = "fuzz.help"
TOKENS = ["*", "`", "[", "]", "(", ")", "](", "\\", "= ", "- ", "title: ", "keywords: ", ";", "#", ":",
          "\n", "\n\n", "\r\n", "\r", "\0", "\t", "\x07", "\x7f", "\u00e9", "\u20ac", "\u4e2d", "\U0001F600",
          "= contents: C\n", "= x: X\n", "[j](contents)", "[j](x)", "*b*", "`f`", "{ENTER}", " "]


def seeds(paths):
    found = []
    for path in paths:
        names = [os.path.join(path, n) for n in sorted(os.listdir(path))] if os.path.isdir(path) else [path]
        for name in names:
            with open(name, "rb") as f:
                found.append(f.read())
    return found


def mutate(data, corpus, rng):
    data = bytearray(data)
    for _ in range(rng.choice([1, 1, 1, 2, 3, 6])):
        at = rng.randint(0, len(data))
        end = min(len(data), at + rng.randint(0, 200))
        choice = rng.randrange(9)
        if choice == 0:
            data[at:at] = rng.choice(TOKENS).encode("utf-8")
        elif choice == 1:
            del data[at:end]
        elif choice == 2:
            data[at:at] = data[at:end] * rng.randint(2, 50)
        elif choice == 3 and rng.random() < 0.2:  # a long stretch: a paragraph, a title or a heading over its limit
            data[at:at] = bytes([rng.choice(b"ab *`[\\\n-=")]) * rng.choice([300, 5000, 40000, 70000])
        elif choice == 4 and data:
            data[rng.randrange(len(data))] = rng.randrange(256)
        elif choice == 5:
            other = rng.choice(corpus)
            cut = rng.randint(0, len(other))
            data[at:] = other[cut:]
        elif choice == 6:
            lines = bytes(data).split(b"\n")
            rng.shuffle(lines)
            data = bytearray(b"\n".join(lines))
        elif choice == 7:
            data[at:at] = f"\n= t{rng.randrange(300)}: Topic\n".encode()
        else:  # a word, of text or of the markup's own
            data[at:at] = rng.choice([b" word", b" *bold*", b" `fixed`", b" [jump](contents)", b"\n- item\n",
                                      b"\nkeywords: a; b\n", b"\n\n"])
    return bytes(data)


def check_refusal(error, data):
    message = str(error)
    assert "\n" not in message and "\r" not in message, f"a message of more than one line: {message!r}"
    assert len(message) < 500, f"a message of {len(message)} characters"
    where = re.match(re.escape(NAME) + r"(?::(\d+))?[:,] ", message)
    assert where, f"the message does not start with the source's name: {message!r}"
    if where.group(1):
        lines = data.count(b"\n") + 1
        assert 1 <= int(where.group(1)) <= lines, f"line {where.group(1)} of a source of {lines} lines"


def check_written(source, data):
    """The reader finds what the source says."""
    reader = HelpFile(data)
    topics = reader.topics()
    context = reader.context()
    assert [t["title"] for t in topics] == [t.heading for t in source.topics], "the headings"
    by_offset = {t["offset"]: t for t in topics}
    assert len(by_offset) == len(topics), "topic offsets differ"
    for written, parsed in zip(topics, source.topics):
        assert by_offset[context[text_records.context_hash(parsed.context)]] is written, f"topic {parsed.context}"
        paragraphs = written["paragraphs"][1:]  # the heading first
        assert len(paragraphs) == len(parsed.paragraphs), f"paragraphs of {parsed.context}"
        for got, wanted in zip(paragraphs, parsed.paragraphs):
            assert plain_text(got) == "".join(span.text for span in wanted.spans), f"a paragraph of {parsed.context}"
            targets = [run[1] for run in got["runs"] if run[0] == "jump"]
            assert targets == [text_records.context_hash(s.target) for s in wanted.spans if s.style == "jump"]
            for target in targets:
                assert target in context, "a jump to no topic"
    keywords = reader.keywords()
    wanted = {k.lower() for t in source.topics for k, _ in t.keywords}
    assert {k.lower() for k in keywords} == wanted, "the keywords"


def one_input(data, through_program, folder):
    try:
        source = write_winhelp.decode_source(data, NAME)
        built = winhelp_file.build(source, NAME)
    except help_source.HelpSourceError as error:
        check_refusal(error, data)
        built = None
    else:
        check_written(source, built)
    if through_program:
        source_path, output = os.path.join(folder, NAME), os.path.join(folder, "fuzz.hlp")
        with open(source_path, "wb") as f:
            f.write(data)
        with open(output, "wb") as f:
            f.write(b"stale")
        with open(os.devnull, "w") as quiet:
            stdout, stderr = sys.stdout, sys.stderr
            sys.stdout = sys.stderr = quiet
            try:
                status = write_winhelp.main(["write_winhelp.py", source_path, output])
            finally:
                sys.stdout, sys.stderr = stdout, stderr
        assert status == (1 if built is None else 0), f"exit status {status}"
        if built is None:
            assert not os.path.exists(output), "a refused source left an output file"
        else:
            with open(output, "rb") as f:
                assert f.read() == built, "the program wrote another file"
        assert sorted(os.listdir(folder)) == sorted([NAME] + ([] if built is None else ["fuzz.hlp"])), \
            "a temporary file is left"
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
    return built is not None


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    seconds, prefix, corpus = float(argv[1]), argv[2], seeds(argv[3:])
    rng = random.Random(int(os.environ.get("FUZZ_SEED", time.time_ns())))
    runs = written = 0
    start = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        while time.monotonic() - start < seconds:
            data = corpus[runs] if runs < len(corpus) else mutate(rng.choice(corpus), corpus, rng)
            try:
                written += one_input(data, runs % 20 == 0, folder)
            except Exception:
                path = f"{prefix}crash-{runs}.help"
                with open(path, "wb") as f:
                    f.write(data)
                traceback.print_exc()
                print(f"fuzz: help source {runs} failed; it is kept as {path}")
                return 1
            runs += 1
    print(f"stat::number_of_executed_units: {runs}")
    print(f"Done {runs} runs in {int(time.monotonic() - start)} second(s), {written} written, {runs - written} refused")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
