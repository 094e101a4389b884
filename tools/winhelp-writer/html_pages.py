"""The help source as HTML pages: one page per topic, with the same jumps as links.

Each topic becomes CONTEXT.html, its context name in lower case (jumps ignore case, and so do
the pages' names; context names are unique when case is ignored); the demo's contents topic is
contents.html. Every page but the contents links back to it. The pages are UTF-8.

An indented paragraph whose text has a gap of two spaces is a term and its meaning (the help
file shows the gap as it is): consecutive ones make a definition list, since HTML would
collapse the gap. A page's title is its heading and the help's title, or the title alone when
the two are the same (the contents topic).
"""
import html
from help_source import Span

# The doubled generic family keeps the browser from setting code in its smaller monospace size.
STYLE = ("body { font-family: sans-serif; max-width: 48em; margin: 1em auto; padding: 0 1em; line-height: 1.4 }\n"
         "code { font-family: monospace, monospace; font-size: 1em; white-space: pre-wrap }\n"
         "p.item { margin-left: 2em }\n"
         "dl { display: grid; grid-template-columns: max-content auto; gap: 0.3em 1.5em; margin-left: 2em }\n"
         "dt { grid-column: 1 } dd { grid-column: 2; margin: 0 }\n")
TERM_GAP = "  "


def page_name(context):
    return context.lower() + ".html"


def spans_html(source, spans):
    out = []
    for span in spans:
        text = html.escape(span.text, quote=False)
        if span.style == "bold":
            out.append(f"<b>{text}</b>")
        elif span.style == "fixed":
            out.append(f"<code>{text}</code>")
        elif span.style == "jump":
            out.append(f'<a href="{page_name(span.target)}">{text}</a>')
        else:
            out.append(text)
    return "".join(out)


def term_and_meaning(paragraph):
    """An item's spans split at its first two-space gap in plain text, or None without one."""
    for index, span in enumerate(paragraph.spans):
        at = span.text.find(TERM_GAP) if span.style == "plain" else -1
        if at == -1:
            continue
        term = paragraph.spans[:index] + ([Span("plain", span.text[:at])] if at else [])
        rest = span.text[at:].lstrip(" ")
        meaning = ([Span("plain", rest)] if rest else []) + paragraph.spans[index + 1:]
        if term and meaning:
            return term, meaning
        return None
    return None


def page_title(source, topic):
    if topic.heading == source.title:
        return html.escape(source.title)
    return f"{html.escape(topic.heading)} - {html.escape(source.title)}"


def topic_page(source, topic):
    lines = ["<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">',
             f"<title>{page_title(source, topic)}</title>"]
    if topic.keywords:
        words = ", ".join(keyword for keyword, _ in topic.keywords)
        lines.append(f'<meta name="keywords" content="{html.escape(words)}">')
    lines += [f"<style>\n{STYLE}</style>", "</head>", "<body>", f"<h1>{html.escape(topic.heading)}</h1>"]
    in_list = False
    for paragraph in topic.paragraphs:
        definition = term_and_meaning(paragraph) if paragraph.kind == "item" else None
        if definition and not in_list:
            lines.append("<dl>")
        elif in_list and not definition:
            lines.append("</dl>")
        in_list = definition is not None
        if definition:
            term, meaning = definition
            lines.append(f"<dt>{spans_html(source, term)}</dt><dd>{spans_html(source, meaning)}</dd>")
        else:
            kind = ' class="item"' if paragraph.kind == "item" else ""
            lines.append(f"<p{kind}>{spans_html(source, paragraph.spans)}</p>")
    if in_list:
        lines.append("</dl>")
    if topic is not source.topics[0]:
        lines.append(f'<p><a href="{page_name(source.topics[0].context)}">{html.escape(source.title)}</a></p>')
    lines += ["</body>", "</html>", ""]
    return "\n".join(lines).encode("utf-8")


def pages(source):
    """File name -> bytes of every page."""
    return {page_name(topic.context): topic_page(source, topic) for topic in source.topics}
