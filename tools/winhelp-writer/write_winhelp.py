#!/usr/bin/env python3
"""Writes a WinHelp 3.1 help file from a help source text (markup in help_source.py).

Usage: write_winhelp.py SOURCE OUTPUT

The first topic is the contents topic. A source that cannot be written (a topic over one
topic block, a jump to an unknown topic, a context name used twice, ...) is refused with a
one-line message naming the line, exit status 1, and no output file: the old one is removed,
and the new one appears only whole (written to a temporary file beside it, then renamed).
On success one line per topic block tells how full it is.
SOURCE_DATE_EPOCH, when set, is the build time written into the file; otherwise 0.
"""
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree: leave it clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import help_source  # noqa: E402
from output_files import run_writer, write_whole  # noqa: E402
import topic_blocks  # noqa: E402
import winhelp_file  # noqa: E402


def fullness(blocks, output_name):
    for block in blocks:
        first, last = block.topics[0].context, block.topics[-1].context
        yield (f"{output_name}: topic block {block.number + 1} of {len(blocks)}: {len(block.packed)} of "
               f"{topic_blocks.BLOCK_DATA} compressed bytes, {len(block.data)} of {topic_blocks.BLOCK_EXPANDED} "
               f"expanded; topics {first} to {last}")


def read_source(source_path):
    with open(source_path, "rb") as f:
        return decode_source(f.read(), source_path)


def decode_source(raw, source_path):
    """The parsed source from the bytes of a source file."""
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        line = raw[:e.start].count(b"\n") + 1
        raise help_source.HelpSourceError(f"{source_path}:{line}: not UTF-8 (byte 0x{raw[e.start]:02X})") from None
    return help_source.parse(text, source_path)


def build_time():
    text = os.environ.get("SOURCE_DATE_EPOCH", "0")
    if not text.isdigit():
        raise help_source.HelpSourceError(f"SOURCE_DATE_EPOCH is '{text[:40]}', not a number of seconds")
    return int(text)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    source_path, output_path = argv[1], argv[2]
    blocks = []

    def write():
        data, written = winhelp_file.build_with_blocks(read_source(source_path), source_path, build_time())
        write_whole(output_path, data)
        blocks.extend(written)

    status = run_writer("write_winhelp", output_path, write)
    for line in fullness(blocks, os.path.basename(output_path)):
        print(line)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
