#!/usr/bin/env python3
"""Writes the HTML pages of a help source (markup in help_source.py): one page per topic,
CONTEXT.html, in the folder FOLDER.

Usage: write_html_help.py SOURCE FOLDER

A source that cannot be written is refused as write_winhelp.py refuses it: a one-line message
naming the line, exit status 1, and no folder left from an earlier run. The folder appears only
whole (written beside it, then renamed into its place).
"""
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree: leave it clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import html_pages  # noqa: E402
import winhelp_file  # noqa: E402
from output_files import run_writer, write_folder_whole  # noqa: E402
from write_winhelp import read_source  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[3], file=sys.stderr)
        return 2
    source_path, folder = argv[1], argv[2]

    def write():
        source = read_source(source_path)
        # The same checks as for the help file: what it refuses, the pages refuse too.
        winhelp_file.build(source, source_path)
        write_folder_whole(folder, html_pages.pages(source))

    return run_writer("write_html_help", folder, write)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
