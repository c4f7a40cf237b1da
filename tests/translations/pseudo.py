#!/usr/bin/env python3
"""Writes a pseudo-translation of the game's texts: each text accented and
lengthened by 30 %, in brackets, so a text that shows plain was never marked
for translation, and a place where a longer text breaks shows it.

  pseudo.py SOURCE_TS OUT_TS

SOURCE_TS is any .ts of the game's texts (lupdate's), whatever its state;
placeholders (%1, %n), access keys (&H), line breaks and the spaces around a
text stay as they are.
"""
import math
import re
import sys
from xml.sax.saxutils import escape

from ts_entries import PLACEHOLDER, read_entries

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥíĵķĺɱñöþǫŕšţüṽŵẋýžÀƁÇĐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊÝŽ"))
KEEP = re.compile(r"(%L?(?:[1-9][0-9]?|n)|&.|\n)")
FILL = "~"


def pseudo(text):
    if not text.strip():
        return text
    lead = text[: len(text) - len(text.lstrip())]
    trail = text[len(text.rstrip()):]
    core = text.strip()
    pieces = KEEP.split(core)
    out = []
    for index, piece in enumerate(pieces):
        if index % 2 == 1:  # a placeholder, an access key or a line break
            out.append(piece if piece[0] != "&" else "&" + ACCENTED.get(piece[1], piece[1]))
        else:
            out.append("".join(ACCENTED.get(c, c) for c in piece))
    body = "".join(out)
    wanted = math.ceil(len(core) * 1.3)
    fill = max(0, wanted - len(body) - 2)
    return f"{lead}[{body}{FILL * fill}]{trail}"


def main(source_ts, out_ts):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="en">']
    entries = read_entries(source_ts)
    for context in dict.fromkeys(entry.context for entry in entries):
        lines.append(f"<context><name>{escape(context)}</name>")
        for entry in (e for e in entries if e.context == context):
            if entry.state in ("vanished", "obsolete"):
                continue
            numerus = ' numerus="yes"' if entry.numerus else ""
            lines.append(f"<message{numerus}><source>{escape(entry.source)}</source>")
            if entry.comment:
                lines.append(f"<comment>{escape(entry.comment)}</comment>")
            text = escape(pseudo(entry.source))
            if entry.numerus:
                lines.append(f"<translation><numerusform>{text}</numerusform>"
                             f"<numerusform>{text}</numerusform></translation>")
            else:
                lines.append(f"<translation>{text}</translation>")
            lines.append("</message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(out_ts, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
