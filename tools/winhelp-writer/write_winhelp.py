#!/usr/bin/env python3
"""Writes a WinHelp 3.1 help file from a help source text (markup in help_source.py).

Usage: write_winhelp.py SOURCE OUTPUT

The first topic is the contents topic. A source that cannot be written (text over one topic
block, a jump to an unknown topic, a context name used twice, ...) is refused with a message
naming the place, exit status 1, and no output file.
SOURCE_DATE_EPOCH, when set, is the build time written into the file; otherwise 0.
"""
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree: leave it clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import help_source  # noqa: E402
import winhelp_file  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    source_path, output_path = argv[1], argv[2]
    try:
        with open(source_path, encoding="utf-8") as f:
            source = help_source.parse(f.read(), source_path)
        data = winhelp_file.build(source, source_path, int(os.environ.get("SOURCE_DATE_EPOCH", "0")))
    except (help_source.HelpSourceError, OSError, UnicodeDecodeError, ValueError) as e:
        print(f"write_winhelp: {e}", file=sys.stderr)
        if os.path.exists(output_path):
            os.remove(output_path)  # a stale file must not pass for this build's
        return 1
    temporary = output_path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, output_path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
