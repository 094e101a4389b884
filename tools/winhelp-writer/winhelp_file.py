"""Lays out parsed help topics as the bytes of a WinHelp 3.1 file.

The file is a small file system: a 16-byte header points at a directory of internal files,
here |CONTEXT, |FONT, |KWBTREE and |KWDATA (the keyword index), |SYSTEM (the title, the
contents topic and the main window's caption), |TOPIC and |TTLBTREE, each behind a 9-byte
header. |TOPIC is laid out by topic_blocks, its text by text_records. Every B+ tree is a single
leaf page. Integers are little-endian, nothing is padded.
"""
import struct

from help_source import HelpSourceError, quote
from text_records import FONT_FACES, FONTS, context_hash, encode
from topic_blocks import NONE, layout_topics

FILE_MAGIC = 0x00035F3F
BTREE_MAGIC = 0x293B
SYSTEM_MAGIC = 0x036C
SYSTEM_MINOR_31, SYSTEM_MAJOR = 21, 1
COMPRESSED_4K = 4  # |SYSTEM flags: LZ77 topic blocks of 4096 bytes, 16 KiB each expanded
SYSTEM_TITLE, SYSTEM_CONTENTS, SYSTEM_WINDOW = 1, 3, 6  # |SYSTEM record kinds
# A window definition: which fields count, type, name, caption, place and size, maximize, two
# colours. The one for the main window gives the viewer's caption, however it was started.
WINDOW_FORMAT = "<H10s9s51shhhhH3sB3sB"
WINDOW_NAME, WINDOW_CAPTION = 0x0002, 0x0004
MAIN_WINDOW = b"main"
INTERNAL_FILE_FLAGS = 4

BTREE_FLAGS, DIRECTORY_FLAGS = 0x0002, 0x0402
BTREE_PAGE, DIRECTORY_PAGE = 0x0800, 0x0400
LEAF_HEADER = 8


def internal_file(content):
    return struct.pack("<IIB", len(content) + 9, len(content), INTERNAL_FILE_FLAGS) + content


def btree(flags, page_size, layout, entries, what):
    """A B+ tree of one leaf page. entries are (bytes, where) pairs, already in key order;
    where names the source line an entry comes from, for the refusal when they overflow."""
    used = LEAF_HEADER
    for entry, where in entries:
        used += len(entry)
        if used > page_size:
            raise HelpSourceError(f"{where}: {what} outgrow their index page of {page_size} bytes")
    body = b"".join(entry for entry, _ in entries)
    header = struct.pack("<HHH16shhhhhhi", BTREE_MAGIC, flags, page_size, layout, 0, 0, 0, -1, 1, 1, len(entries))
    page = struct.pack("<Hhhh", page_size - used, len(entries), -1, -1) + body
    return header + page + bytes(page_size - len(page))


def system_file(title, contents_offset, generated):
    content = struct.pack("<HHHIH", SYSTEM_MAGIC, SYSTEM_MINOR_31, SYSTEM_MAJOR, generated, COMPRESSED_4K)
    data = title + b"\0"
    content += struct.pack("<HH", SYSTEM_TITLE, len(data)) + data
    content += struct.pack("<HHI", SYSTEM_CONTENTS, 4, contents_offset)
    # The title fits the caption field: the source's title has at most 50 characters.
    window = struct.pack(WINDOW_FORMAT, WINDOW_NAME | WINDOW_CAPTION, b"", MAIN_WINDOW, title,
                         0, 0, 0, 0, 0, b"\xff\xff\xff", 0, b"\xff\xff\xff", 0)
    content += struct.pack("<HH", SYSTEM_WINDOW, len(window)) + window
    return content


def font_file():
    content = struct.pack("<HHHH", len(FONT_FACES), len(FONTS), 8, 8 + 32 * len(FONT_FACES))
    content += b"".join(face.encode("ascii").ljust(32, b"\0") for face in FONT_FACES)
    for attributes, size, family, face in FONTS:
        content += struct.pack("<BBBH3s3s", attributes, size, family, face, b"\0\0\0", b"\xff\xff\xff")
    return content


def context_entries(source, offsets, name):
    hashes = {}
    for t, offset in zip(source.topics, offsets):
        h = context_hash(t.context)
        if h in hashes:
            raise HelpSourceError(f"{name}:{t.line}: topic {quote(t.context)} has the same context hash as "
                                  f"{quote(hashes[h][0])}; rename one")
        hashes[h] = (t.context, offset, f"{name}:{t.line}")
    # The viewer compares the hashes as signed numbers.
    return [(struct.pack("<iI", h, offset), where) for h, (_, offset, where) in sorted(hashes.items())]


def keyword_index(source, offsets, name):
    """|KWBTREE (each keyword once, with how many topics it names and where their offsets start
    in |KWDATA) and |KWDATA (the topic offsets, keyword by keyword)."""
    topics = {}  # keyword as the index sorts it -> (keyword, [offsets], where)
    for topic, offset in zip(source.topics, offsets):
        for keyword, line in topic.keywords:
            data = encode(keyword, f"{name}:{line}")
            entry = topics.setdefault(data.lower(), (data, [], f"{name}:{line}"))
            if offset not in entry[1]:
                entry[1].append(offset)
    entries, kwdata = [], bytearray()
    # The viewer's index lists the keywords in this order and ignores case.
    for key in sorted(topics):
        data, targets, where = topics[key]
        entries.append((data + b"\0" + struct.pack("<hI", len(targets), len(kwdata)), where))
        kwdata += b"".join(struct.pack("<I", offset) for offset in targets)
    return btree(BTREE_FLAGS, BTREE_PAGE, b"F24", entries, "the keywords"), bytes(kwdata)


def directory(places):
    # The viewer looks names up with a plain byte comparison.
    return [(file_name.encode("ascii") + b"\0" + struct.pack("<I", places[file_name]), "the directory")
            for file_name in sorted(places, key=lambda n: n.encode("ascii"))]


def build_with_blocks(source, name="<source>", generated=0):
    """The help file's bytes and its topic blocks. generated is the build time in |SYSTEM."""
    topic, offsets, blocks = layout_topics(source, name)
    titles = [(struct.pack("<I", offset) + encode(t.heading, name) + b"\0", f"{name}:{t.line}")
              for t, offset in zip(source.topics, offsets)]
    keywords, keyword_topics = keyword_index(source, offsets, name)
    files = {
        "|SYSTEM": system_file(encode(source.title, name), offsets[0], generated),
        "|FONT": font_file(),
        "|CONTEXT": btree(BTREE_FLAGS, BTREE_PAGE, b"L4", context_entries(source, offsets, name), "the context names"),
        "|TTLBTREE": btree(BTREE_FLAGS, BTREE_PAGE, b"Lz", titles, "the topic titles"),
        "|KWBTREE": keywords,
        "|KWDATA": keyword_topics,
        "|TOPIC": topic,
    }
    out = bytearray(16)
    places = {}
    for file_name, content in files.items():
        places[file_name] = len(out)
        out += internal_file(content)
    directory_place = len(out)
    out += internal_file(btree(DIRECTORY_FLAGS, DIRECTORY_PAGE, b"z4", directory(places), "the internal files"))
    out[0:16] = struct.pack("<IIII", FILE_MAGIC, directory_place, NONE, len(out))
    return bytes(out), blocks


def build(source, name="<source>", generated=0):
    return build_with_blocks(source, name, generated)[0]
