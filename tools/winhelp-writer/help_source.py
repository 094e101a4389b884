"""Reads a help source text into topics.

The markup, line by line:

  # a comment                  ignored
  title: Typomat Help          the help file's title, before the first topic (at most 50
                               characters: the viewer's caption holds no more)
  = context: Heading           starts a topic; the context name is what jumps name (a heading
                               has at most 255 characters)
  keywords: word; two words    the topic's entries in the keyword index, inside a topic
  - text                       a paragraph of its own, indented (a list entry)
  text                         body text; lines up to a blank line make one paragraph

Inside a paragraph: *bold*, `fixed pitch` (taken literally up to the closing backtick),
[jump text](context) and a backslash that makes the next character plain.
Context names use letters, digits, '.' and '_' only: the viewer's hash knows no others,
and it ignores case, so names that differ only in case are the same topic.
Lines end with LF or CR LF; control characters (NUL among them) other than a tab are refused.
"""
import re
from dataclasses import dataclass, field

CONTEXT_NAME = re.compile(r"[A-Za-z0-9._]+")
CONTROL = re.compile(r"[\x00-\x08\x0a-\x1f\x7f]")
MAX_TITLE = 50
MAX_HEADING = 255


class HelpSourceError(Exception):
    """A source text that cannot become a help file; the message names the place."""


def quote(text):
    """Text from the source for a message: in quotes, cut short, so a message stays one line."""
    return "'" + (text if len(text) <= 40 else text[:37] + "...") + "'"


@dataclass
class Span:
    style: str  # "plain", "bold", "fixed" or "jump"
    text: str
    target: str = ""  # the context name a jump goes to


@dataclass
class Paragraph:
    kind: str  # "body" or "item"
    spans: list
    line: int


@dataclass
class Topic:
    context: str
    heading: str
    line: int
    paragraphs: list = field(default_factory=list)
    keywords: list = field(default_factory=list)  # (keyword, line)


@dataclass
class HelpSource:
    title: str
    topics: list


def parse_inline(text, where):
    """Splits paragraph text into spans; where names the place for error messages."""
    spans = []
    plain = []

    def flush():
        if plain:
            spans.append(Span("plain", "".join(plain)))
            plain.clear()

    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            if i + 1 == len(text):
                raise HelpSourceError(f"{where}: a backslash ends the paragraph")
            plain.append(text[i + 1])
            i += 2
        elif c == "`":
            end = text.find("`", i + 1)
            if end < 0:
                raise HelpSourceError(f"{where}: a fixed-pitch span (`) is not closed")
            flush()
            spans.append(Span("fixed", text[i + 1:end]))
            i = end + 1
        elif c == "*":
            inner, i = _plain_until(text, i + 1, "*", where, "a bold span (*)")
            flush()
            spans.append(Span("bold", inner))
        elif c == "[":
            inner, i = _plain_until(text, i + 1, "]", where, "a jump's text ([)")
            if not text.startswith("(", i):
                raise HelpSourceError(f"{where}: the jump {quote(inner)} has no (context) after it")
            end = text.find(")", i)
            if end < 0:
                raise HelpSourceError(f"{where}: the jump {quote(inner)} has no closing )")
            target = text[i + 1:end].strip()
            if not CONTEXT_NAME.fullmatch(target):
                raise HelpSourceError(f"{where}: the jump {quote(inner)} names {quote(target)}, not a context name")
            flush()
            spans.append(Span("jump", inner, target))
            i = end + 1
        else:
            plain.append(c)
            i += 1
    flush()
    for span in spans:
        if span.style != "plain" and not span.text:
            raise HelpSourceError(f"{where}: an empty {span.style} span")
    return spans


def _plain_until(text, i, closer, where, what):
    """Plain text with backslash escapes up to closer; returns it and the index after closer."""
    out = []
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(text[i + 1])
            i += 2
        elif c == closer:
            return "".join(out), i + 1
        elif c in "`*[]":
            raise HelpSourceError(f"{where}: {what} holds {quote(c)}; spans do not nest")
        else:
            out.append(c)
            i += 1
    raise HelpSourceError(f"{where}: {what} is not closed")


def parse(text, name="<source>"):
    title = None
    topics = []
    pending = []  # (line number, text) of the body paragraph being gathered

    def where(line):
        topic = f", topic {quote(topics[-1].context)}" if topics else ""
        return f"{name}:{line}{topic}"

    def add(kind, line, body):
        if not topics:
            raise HelpSourceError(f"{name}:{line}: text before the first topic (= context: Heading)")
        topics[-1].paragraphs.append(Paragraph(kind, parse_inline(body, where(line)), line))

    def finish_body():
        if pending:
            add("body", pending[0][0], " ".join(part for _, part in pending))
            pending.clear()

    lines = text.split("\n")
    if lines[-1] == "":
        lines.pop()
    for number, raw in enumerate(lines, start=1):
        line = raw[:-1] if raw.endswith("\r") else raw
        control = CONTROL.search(line)
        if control:
            raise HelpSourceError(f"{name}:{number}: control character U+{ord(control.group()):04X} "
                                  f"at column {control.start() + 1}")
        line = line.strip()
        if line.startswith("#"):
            continue
        if not line:
            finish_body()
        elif line.startswith("= "):
            finish_body()
            context, colon, heading = line[2:].partition(":")
            context, heading = context.strip(), heading.strip()
            if not colon or not heading:
                raise HelpSourceError(f"{name}:{number}: a topic line reads '= context: Heading'")
            if not CONTEXT_NAME.fullmatch(context):
                raise HelpSourceError(
                    f"{name}:{number}: {quote(context)} is not a context name (letters, digits, '.' and '_' only)")
            if len(heading) > MAX_HEADING:
                raise HelpSourceError(f"{name}:{number}: a heading of {len(heading)} characters; "
                                      f"at most {MAX_HEADING}")
            topics.append(Topic(context, heading, number))
        elif line.startswith("keywords:") and topics:
            finish_body()
            for keyword in line[len("keywords:"):].split(";"):
                keyword = " ".join(keyword.split())
                if not keyword:
                    raise HelpSourceError(f"{name}:{number}: an empty keyword")
                if len(keyword) > MAX_HEADING:
                    raise HelpSourceError(f"{name}:{number}: a keyword of {len(keyword)} characters; "
                                          f"at most {MAX_HEADING}")
                topics[-1].keywords.append((keyword, number))
        elif line.startswith("- "):
            finish_body()
            add("item", number, line[2:].strip())
        elif line.startswith("title:") and not topics and not pending:
            title = line[len("title:"):].strip()
            if len(title) > MAX_TITLE:
                raise HelpSourceError(f"{name}:{number}: a title of {len(title)} characters; at most {MAX_TITLE}")
        else:
            pending.append((number, line))
    finish_body()

    if not title:
        raise HelpSourceError(f"{name}: no 'title:' line before the first topic")
    if not topics:
        raise HelpSourceError(f"{name}: no topics")
    _check_names(topics, name)
    return HelpSource(title, topics)


def _check_names(topics, name):
    seen = {}
    for topic in topics:
        key = topic.context.lower()
        if key in seen:
            raise HelpSourceError(f"{name}:{topic.line}: topic {quote(topic.context)} is defined twice "
                                  f"(first at line {seen[key].line}; case does not count)")
        seen[key] = topic
    for topic in topics:
        for paragraph in topic.paragraphs:
            for span in paragraph.spans:
                if span.style == "jump" and span.target.lower() not in seen:
                    raise HelpSourceError(f"{name}:{paragraph.line}, topic {quote(topic.context)}: "
                                          f"jump to unknown topic {quote(span.target)}")
