"""|TOPIC: the topics' records in LZ77-compressed blocks of 4096 bytes.

Each block starts with a 12-byte header; the rest is compressed record data that expands to
at most 16 KiB. A record's position (TOPICPOS) is block × 0x4000 + 12 + its offset in the
block's expanded data; records link to each other by these positions, across blocks too.
A block starts with a topic: a topic never spans two blocks, so every topic's offset (the
number jumps name it by) is block × 0x8000 + the characters before it in its block, and does
not depend on how a reader counts the characters of a topic cut in two.
"""
import struct
from dataclasses import dataclass, field

import lz77
from help_source import HelpSourceError, quote
from text_records import encode, topic_records

BLOCK_SIZE = 4096
BLOCK_HEADER = 12
BLOCK_DATA = BLOCK_SIZE - BLOCK_HEADER  # compressed record bytes one block carries
BLOCK_EXPANDED = 0x4000  # bytes one block may expand to, the zeros after its records included
BLOCK_POSITIONS = 0x4000  # a block's step in record positions
BLOCK_OFFSETS = 0x8000  # a block's step in topic offsets

RECORD_HEADER = 21
TOPIC_HEADER_DATA1 = 28
RECORD_TOPIC_HEADER, RECORD_TEXT = 0x02, 0x20
NONE = 0xFFFFFFFF


@dataclass
class PlannedTopic:
    """A topic's records before they have positions."""
    context: str
    line: int
    title: bytes
    texts: list  # (LinkData1, LinkData2, characters) per text record

    def record_sizes(self):
        return [RECORD_HEADER + TOPIC_HEADER_DATA1 + len(self.title)] + [
            RECORD_HEADER + len(d1) + len(d2) for d1, d2, _ in self.texts]


@dataclass
class Block:
    number: int
    first_topic: int  # the number of its first topic
    topics: list  # PlannedTopic
    data: bytes = b""  # the expanded records
    packed: bytes = b""  # data compressed
    expanded: int = 0  # what the whole block, zeros included, expands to
    offsets: list = field(default_factory=list)  # topic offsets of its topics
    first: int = 0  # position of its first record
    last: int = 0  # position of its last record
    last_header: int = 0  # position of its last topic header


def plan_topics(source, name):
    return [PlannedTopic(t.context, t.line, encode(t.heading, f"{name}:{t.line}, topic {quote(t.context)}"),
                         topic_records(t, name)) for t in source.topics]


def positions(number, topics):
    """Per topic, the positions of its records: the header's, then its text records'."""
    result = []
    position = number * BLOCK_POSITIONS + BLOCK_HEADER
    for topic in topics:
        here = []
        for size in topic.record_sizes():
            here.append(position)
            position += size
        result.append(here)
    return result


def record(kind, data1, data2, prev, next_):
    size = RECORD_HEADER + len(data1) + len(data2)
    return struct.pack("<IIIIIB", size, len(data2), prev, next_, RECORD_HEADER + len(data1), kind) + data1 + data2


def records(block, previous, following):
    """The block's records, linked: previous is the last record before the block (NONE for
    none), following says whether a block comes after this one."""
    here = positions(block.number, block.topics)
    after = (block.number + 1) * BLOCK_POSITIONS + BLOCK_HEADER if following else NONE
    chain = [p for topic in here for p in topic] + [after]
    data = bytearray()
    offsets, characters, index = [], 0, 0
    for number, topic in enumerate(block.topics):
        offsets.append(block.number * BLOCK_OFFSETS + characters)
        next_topic = here[number + 1][0] if number + 1 < len(here) else after
        header1 = struct.pack("<IIIIIII", sum(topic.record_sizes()), NONE, NONE, block.first_topic + number, NONE, here[number][1], next_topic)
        parts = [(RECORD_TOPIC_HEADER, header1, topic.title)] + [(RECORD_TEXT, d1, d2) for d1, d2, _ in topic.texts]
        for kind, d1, d2 in parts:
            data += record(kind, d1, d2, chain[index - 1] if index else previous, chain[index + 1])
            index += 1
        characters += sum(length for _, _, length in topic.texts)
    block.data, block.offsets = bytes(data), offsets
    block.first, block.last = chain[0], chain[-2]
    block.last_header = here[-1][0]


def fill(block, previous, following):
    """Lays the block out and compresses it; false when it does not fit."""
    records(block, previous, following)
    if len(block.data) > BLOCK_EXPANDED:
        return False
    block.packed = lz77.compress(block.data)
    if len(block.packed) > BLOCK_DATA:
        return False
    # The viewer expands the whole block: the zeros after the records come out as zeros.
    block.expanded = len(lz77.expand(block.packed + bytes(BLOCK_DATA - len(block.packed))))
    return block.expanded <= BLOCK_EXPANDED


def split_into_blocks(planned, name):
    """Topics in order, each block filled with as many whole topics as fit (found by halving:
    more topics never take fewer bytes)."""
    blocks = []
    previous = NONE
    start = 0
    while start < len(planned):
        def trial(end):
            block = Block(len(blocks), start, planned[start:end])
            return block if fill(block, previous, end < len(planned)) else None

        block = trial(start + 1)
        if block is None:
            topic = planned[start]
            data = Block(len(blocks), start, [topic])
            records(data, previous, True)
            raise HelpSourceError(
                f"{name}:{topic.line}, topic {quote(topic.context)}: the topic takes {len(data.data)} bytes, "
                f"{len(lz77.compress(data.data))} compressed; one topic block holds {BLOCK_EXPANDED}, "
                f"{BLOCK_DATA} compressed")
        fits, fails = start + 1, len(planned) + 1
        while fails - fits > 1:
            middle = (fits + fails) // 2
            bigger = trial(middle)
            if bigger is None:
                fails = middle
            else:
                fits, block = middle, bigger
        blocks.append(block)
        previous, start = block.last, fits
    return blocks


def topic_file(blocks):
    """|TOPIC's content: each block's header, its compressed records and zeros to 4096 bytes."""
    out = bytearray()
    previous_last, previous_header = NONE, NONE
    for block in blocks:
        header = struct.pack("<III", previous_last, block.first, previous_header)
        out += header + block.packed + bytes(BLOCK_DATA - len(block.packed))
        previous_last, previous_header = block.last, block.last_header
    return bytes(out)


def layout_topics(source, name):
    """|TOPIC's content, every topic's offset, and the blocks (for how full they are)."""
    blocks = split_into_blocks(plan_topics(source, name), name)
    return topic_file(blocks), [offset for block in blocks for offset in block.offsets], blocks
