#!/usr/bin/env python3
"""Writes the binary resources of the TTypomat package into a folder:

  TTYPOMAT.bmp       palette picture: 26 x 26, 16 colours, tilted keyboard keys
  MAINICON.ico       package icon: 32 x 32, 16 colours, the same keys larger
  DESCRIPTION.bin    description text, UTF-16LE, NUL-terminated
  PACKAGEINFO.bin    requires and contains lists (layout in docs/package.md)
  PACKAGEOPTIONS.bin package options, four bytes

Both pictures are drawn here from key shapes; nothing is copied from elsewhere.
Usage: make_resources.py OUTPUT_FOLDER
"""
import os
import struct
import sys

# The 16 standard colours in their usual order, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, SILVER, GREY, WHITE = 0, 7, 8, 15

DESCRIPTION = "Typomat keystroke component"
REQUIRES = ["VCL40"]
# (unit, weakly packaged), in the order the package contains them.
CONTAINS = [
    ("Sysinit", False),
    ("Windows", True), ("messages", True), ("Commctrl", True), ("Imm", True), ("Winspool", True),
    ("TTypomat", False),
    ("Typomat", False),
]
PACKAGEINFO_SIGNATURE = b"TPKI"
PACKAGEINFO_VERSION = 1
DESIGN_ONLY, RUN_ONLY = 1, 2
UNIT_WEAK = 1


def draw_keys(size, keys, slant):
    """A size x size picture (rows top-down) of tilted keys on silver.

    Each key is (left, top, width, height, depth): a white top face whose rows lean right by one
    pixel every `slant` rows going up, a grey front `depth` rows deep below it, outlined in black.
    """
    picture = [[SILVER] * size for _ in range(size)]
    for left, top, width, height, depth in keys:
        bottom = top + height + depth  # one past the last row of the front

        def start(row):
            return left + (bottom - 1 - row) // slant

        cells = {}
        for row in range(top, bottom):
            for column in range(start(row), start(row) + width):
                cells[(column, row)] = WHITE if row < top + height else GREY
        for (column, row), colour in cells.items():
            edge = any((column + dx, row + dy) not in cells
                       for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
            fold = row == top + height  # the line between face and front
            picture[row][column] = BLACK if edge or fold else colour
    return picture


def palette_picture():
    # Two rows of keys, the lower row set back as on a keyboard; the outer rows stay silver.
    keys = [(7, 2, 7, 5, 3), (15, 2, 7, 5, 3), (1, 13, 7, 5, 3), (9, 13, 7, 5, 3)]
    picture = draw_keys(26, keys, 3)
    assert all(pixel == SILVER for pixel in picture[-1])
    return picture


def icon_picture():
    keys = [(9, 2, 9, 8, 3), (19, 2, 9, 8, 3), (1, 16, 9, 8, 3), (11, 16, 9, 8, 3)]
    return draw_keys(32, keys, 3)


def dib_rows(picture):
    """The 4-bit pixel rows, bottom-up, each padded to a multiple of four bytes."""
    width = len(picture[0])
    stride = ((width * 4 + 31) // 32) * 4
    data = bytearray()
    for row in reversed(picture):
        packed = bytearray(stride)
        for column, colour in enumerate(row):
            packed[column // 2] |= colour << (4 if column % 2 == 0 else 0)
        data += packed
    return bytes(data)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 0, 0)


def colour_table():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def bitmap_file(picture):
    size = len(picture)
    bits = dib_rows(picture)
    dib = info_header(size, size, len(bits)) + colour_table() + bits
    assert len(dib) == 520
    return b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 14 + 40 + 64) + dib


def icon_file(picture):
    size = len(picture)
    colour = dib_rows(picture)
    mask = bytes(((size + 31) // 32) * 4 * size)  # every pixel opaque
    image = info_header(size, size * 2, len(colour) + len(mask)) + colour_table() + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def package_info():
    flags = 0  # neither DESIGN_ONLY nor RUN_ONLY
    data = PACKAGEINFO_SIGNATURE + struct.pack("<HHI", PACKAGEINFO_VERSION, 0, flags)
    data += struct.pack("<I", len(REQUIRES))
    for name in REQUIRES:
        data += name.encode("ascii") + b"\0"
    data += struct.pack("<I", len(CONTAINS))
    for name, weak in CONTAINS:
        data += struct.pack("<B", UNIT_WEAK if weak else 0) + name.encode("ascii") + b"\0"
    return data


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_resources.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    outputs = {
        "TTYPOMAT.bmp": bitmap_file(palette_picture()),
        "MAINICON.ico": icon_file(icon_picture()),
        "DESCRIPTION.bin": (DESCRIPTION + "\0").encode("utf-16-le"),
        "PACKAGEINFO.bin": package_info(),
        "PACKAGEOPTIONS.bin": struct.pack("<I", 0),
    }
    for name, data in outputs.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
