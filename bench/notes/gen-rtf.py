#!/usr/bin/env python3
"""gen-rtf.py PARAGRAPHS [IMAGES TABLES]: the benchmark text of gen-doc.py written
straight as RTF in the manner of a word processor (font and colour tables, a plain
reset and revision marks on every paragraph, one group per formatted run), for
machines without a word processor to convert the HTML. With IMAGES and TABLES, that
many PNG pictures and 4 x 5 tables are spread evenly through the text. The same
document on every run."""
import random
import struct
import sys
import zlib

sys.path.insert(0, __import__("os").path.dirname(__file__))
gen = __import__("gen-doc")

COLOURS = {"#c00000": 1, "#0060a0": 2, "#208020": 3, "#806000": 4, "#602080": 5}
ALIGN = {"left": r"\ql", "center": r"\qc", "right": r"\qr", "justify": r"\qj"}


def escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code < 128:
            out.append(ch)
        else:
            try:
                out.append("\\u%d\\'%02x" % (code, ch.encode("cp1252")[0]))
            except UnicodeEncodeError:
                out.append("\\u%d\\'3f" % code)
    return "".join(out)


def run(rng):
    """One formatted run, made from the same random choices as gen-doc.py's."""
    html = gen.run(rng)
    codes = ""
    for tag, code in (("<b>", r"\b"), ("<i>", r"\i"), ("<u>", r"\ul")):
        if tag in html:
            codes += code
    if "color:" in html:
        codes += r"\cf%d" % COLOURS[html.split("color:")[1][:7]]
    text = html
    while "<" in text:
        start = text.index("<")
        text = text[:start] + text[text.index(">", start) + 1:]
    return r"{\rtlch\fcs1 \af0 \ltrch\fcs0 %s\insrsid%d %s}" % (codes, 1000 + rng.randrange(50), escape(text))


def png(width, height, seed):
    """A small picture: a colour gradient that differs with each seed."""
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row += bytes(((x * 4 + seed * 37) % 256, (y * 5 + seed * 11) % 256, (seed * 53) % 256))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 6)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def picture(seed):
    data = png(64 + seed % 64, 48 + seed % 32, seed).hex()
    lines = "\n".join(data[i:i + 128] for i in range(0, len(data), 128))
    return (r"{\*\shppict{\pict{\*\picprop}\picscalex100\picscaley100\picw%d\pich%d\picwgoal%d\pichgoal%d\pngblip"
            "\n%s}}" % (64 + seed % 64, 48 + seed % 32, (64 + seed % 64) * 15, (48 + seed % 32) * 15, lines))


def table(rng):
    rows = []
    for r in range(4):
        cells = "".join(r"\clbrdrt\brdrs\brdrw10 \clbrdrl\brdrs\brdrw10 \cellx%d" % (1800 * (c + 1)) for c in range(5))
        text = "".join(r"\pard\plain \intbl\f0\fs20 %s\cell " % escape(" ".join(rng.choice(gen.WORDS) for _ in range(3)))
                       for _ in range(5))
        rows.append(r"\trowd\trgaph108\trleft-108%s" % cells + "\n" + text + r"\row" + "\n")
    return "".join(rows) + r"\pard\plain "


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    images = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    tables = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    rng = random.Random(7)
    out = sys.stdout
    out.write(r"{\rtf1\ansi\ansicpg1252\deff0\uc1\deflang1033"
              r"{\fonttbl{\f0\froman\fcharset0\fprq2 Times New Roman;}{\f1\fswiss\fcharset0\fprq2 Arial;}}"
              "\n{\\colortbl;")
    for colour in COLOURS:
        out.write(r"\red%d\green%d\blue%d;" % tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)))
    out.write("}\n{\\*\\generator gen-rtf.py;}{\\info{\\title Notes}}\n")
    every_image = count // images if images else 0
    every_table = count // tables if tables else 0
    made_images = made_tables = 0
    for n in range(count):
        runs = " ".join(run(rng) for _ in range(rng.randint(2, 9)))
        align = ALIGN[rng.choice(gen.ALIGN)]
        out.write(r"\pard\plain \ltrpar%s\sa120\widctlpar\f0\fs24 %s\par" % (align, runs) + "\n")
        if every_image and n % every_image == 0 and made_images < images:
            out.write(r"\pard\plain \ql %s\par" % picture(made_images) + "\n")
            made_images += 1
        if every_table and n % every_table == every_table // 2 and made_tables < tables:
            out.write(table(rng))
            made_tables += 1
    out.write("}\n")


if __name__ == "__main__":
    main()
