#!/usr/bin/env python3
"""gen-doc.py PARAGRAPHS: a long formatted text as HTML on stdout, for a word processor
to turn into the RTF benchmark document. Varied bold, italic, underline, colour and
paragraph alignment, a few non-ASCII letters; the same text on every run."""
import random
import sys

WORDS = ("note morning river planner window garden letter quiet number bright "
         "across simple yellow meeting shelf copper winter market station travel "
         "café naïve über façade déjà résumé — “quoted” señor Köln").split()
COLOURS = ["#c00000", "#0060a0", "#208020", "#806000", "#602080"]
ALIGN = ["left", "left", "left", "center", "right", "justify"]


def run(rng):
    text = " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 14)))
    kind = rng.randrange(8)
    if kind == 0:
        return "<b>%s</b>" % text
    if kind == 1:
        return "<i>%s</i>" % text
    if kind == 2:
        return "<u>%s</u>" % text
    if kind == 3:
        return '<span style="color:%s">%s</span>' % (rng.choice(COLOURS), text)
    if kind == 4:
        return "<b><i>%s</i></b>" % text
    return text


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    rng = random.Random(7)
    out = sys.stdout
    out.write('<html><head><meta charset="utf-8"><title>Notes</title></head><body>\n')
    for _ in range(count):
        runs = " ".join(run(rng) for _ in range(rng.randint(2, 9)))
        out.write('<p style="text-align:%s">%s</p>\n' % (rng.choice(ALIGN), runs))
    out.write("</body></html>\n")


if __name__ == "__main__":
    main()
