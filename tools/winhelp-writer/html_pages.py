"""The help source as HTML pages: one page per topic, with the same jumps as links.

Each topic becomes CONTEXT.html, its context name in lower case (jumps ignore case, and so do
the pages' names; context names are unique when case is ignored); the demo's contents topic is
contents.html. Every page but the contents links back to it. The pages are UTF-8.
"""
import html

STYLE = ("body { font-family: sans-serif; max-width: 48em; margin: 1em auto; padding: 0 1em; line-height: 1.4 }\n"
         "code { font-family: monospace; white-space: pre-wrap }\n"
         "p.item { margin-left: 2em }\n")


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


def topic_page(source, topic):
    lines = ["<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">',
             f"<title>{html.escape(topic.heading)} - {html.escape(source.title)}</title>"]
    if topic.keywords:
        words = ", ".join(keyword for keyword, _ in topic.keywords)
        lines.append(f'<meta name="keywords" content="{html.escape(words)}">')
    lines += [f"<style>\n{STYLE}</style>", "</head>", "<body>", f"<h1>{html.escape(topic.heading)}</h1>"]
    for paragraph in topic.paragraphs:
        kind = ' class="item"' if paragraph.kind == "item" else ""
        lines.append(f"<p{kind}>{spans_html(source, paragraph.spans)}</p>")
    if topic is not source.topics[0]:
        lines.append(f'<p><a href="{page_name(source.topics[0].context)}">{html.escape(source.title)}</a></p>')
    lines += ["</body>", "</html>", ""]
    return "\n".join(lines).encode("utf-8")


def pages(source):
    """File name -> bytes of every page."""
    return {page_name(topic.context): topic_page(source, topic) for topic in source.topics}
