#!/usr/bin/env python3
"""The desktop entry's and the metainfo's texts, translated with the game's.

Their English stays in packaging/ (the desktop entry's template and the
metainfo); each language's translation lives in ui/translations/quillbar_LANG.ts
beside the windows' texts, in the contexts "DesktopEntry" and "Metainfo", so a
translator edits one file per language.

  entry_texts.py extract DESKTOP_IN METAINFO OUT_CPP
      writes the English texts as QT_TRANSLATE_NOOP lines for lupdate
  entry_texts.py merge TS_DIR DESKTOP_IN METAINFO DESKTOP_OUT METAINFO_OUT LANG...
      writes the desktop entry's template and the metainfo with every
      finished translation of LANG... added (Comment[de]=..., xml:lang="de")
"""
import html
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP_CONTEXT = "DesktopEntry"
METAINFO_CONTEXT = "Metainfo"
# Name stays "Quillbar" in every language: the game's name is not translated.
DESKTOP_KEYS = {
    "GenericName": "The kind of program, as a menu shows it under the name",
    "Comment": "A tooltip in the desktop's menu",
    "Keywords": "Words a menu search finds the game by: each one followed by a semicolon, "
    "no semicolon inside a word",
}


def one_line(text):
    return " ".join(text.split())


def desktop_texts(desktop_in):
    """(key, English value, line index) of each translatable key."""
    found = []
    with open(desktop_in, encoding="utf-8") as source:
        for index, line in enumerate(source.read().split("\n")):
            key, _, value = line.partition("=")
            if key in DESKTOP_KEYS and value:
                found.append((key, value, index))
    return found


def description_block(text):
    """The span of the component's own <description> (not a release's)."""
    start = text.index("<description>")
    end = text.index("</description>", start)
    return start, end


METAINFO_ELEMENT = re.compile(r"([ \t]*)<(summary|p|li)>(.*?)</\2>", re.S)


def metainfo_elements(text):
    """(match, English text) of the summary and the description's
    paragraphs and list items, in the file's order."""
    start, end = description_block(text)
    found = []
    for match in METAINFO_ELEMENT.finditer(text):
        inside = start < match.start() < end
        if match.group(2) == "summary" or inside:
            found.append((match, one_line(html.unescape(match.group(3)))))
    return found


def extract(desktop_in, metainfo, out_cpp):
    with open(metainfo, encoding="utf-8") as source:
        elements = metainfo_elements(source.read())
    lines = ["// Written by packaging/entry_texts.py for lupdate; not compiled."]

    def literal(text):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'

    for key, value, _ in desktop_texts(desktop_in):
        lines.append(f"//: {DESKTOP_KEYS[key]} ({key} of the desktop entry)")
        lines.append(f"QT_TRANSLATE_NOOP({literal(DESKTOP_CONTEXT)}, {literal(value)})")
    for match, english in elements:
        what = {
            "summary": "The software centre's one-line summary, no full stop at the end",
            "p": "A paragraph of the software centre's description",
            "li": "A point of the software centre's list of features",
        }[match.group(2)]
        lines.append(f"//: {what}")
        lines.append(f"QT_TRANSLATE_NOOP({literal(METAINFO_CONTEXT)}, {literal(english)})")
    with open(out_cpp, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def finished_translations(ts_file, context_name):
    """English source -> translation, for the finished entries of a context."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") is not None:
                continue  # unfinished, vanished or obsolete
            text = translation.text or ""
            if text.strip():
                found[message.findtext("source")] = text
    return found


def merge(ts_dir, desktop_in, metainfo, desktop_out, metainfo_out, languages):
    catalogues = {
        language: (
            finished_translations(f"{ts_dir}/quillbar_{language}.ts", DESKTOP_CONTEXT),
            finished_translations(f"{ts_dir}/quillbar_{language}.ts", METAINFO_CONTEXT),
        )
        for language in languages
    }

    with open(desktop_in, encoding="utf-8") as source:
        lines = source.read().split("\n")
    added = {}
    for key, value, index in desktop_texts(desktop_in):
        added[index] = [
            f"{key}[{language}]={one_line(catalogues[language][0][value])}"
            for language in languages
            if value in catalogues[language][0]
        ]
    merged = []
    for index, line in enumerate(lines):
        merged.append(line)
        merged.extend(added.get(index, []))
    with open(desktop_out, "w", encoding="utf-8") as out:
        out.write("\n".join(merged))

    with open(metainfo, encoding="utf-8") as source:
        text = source.read()
    pieces = []
    last = 0
    for match, english in metainfo_elements(text):
        indent, tag = match.group(1), match.group(2)
        pieces.append(text[last : match.end()])
        for language in languages:
            translated = catalogues[language][1].get(english)
            if translated:
                escaped = html.escape(one_line(translated), quote=False)
                pieces.append(f'\n{indent}<{tag} xml:lang="{language}">{escaped}</{tag}>')
        last = match.end()
    pieces.append(text[last:])
    with open(metainfo_out, "w", encoding="utf-8") as out:
        out.write("".join(pieces))


def main(argv):
    if len(argv) == 5 and argv[1] == "extract":
        extract(*argv[2:5])
    elif len(argv) >= 7 and argv[1] == "merge":
        merge(*argv[2:7], argv[7:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
