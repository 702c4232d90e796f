#!/usr/bin/env python3
"""Writes the programs' window icons (dist/icons/window/SIZE/NAME.bmp) from their rendered
PNG icons (dist/icons/hicolor): 32-bit BMPs with an alpha mask, the same pixels uncompressed.

The programs build their window icons into themselves; Qt reads these BMPs with its own
code, where a PNG would bring the PNG library's decoder (and its gamma arithmetic) into
every start. Run by render-icons.sh; needs only Python.
"""
import glob
import os
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64)  # the sizes programIcon() gives the window system


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA, non-interlaced PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: only 8-bit RGBA without interlacing is read")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def bmp(width, height, rows):
    """A bottom-up 32-bit BMP with a version 4 header: BGRA pixels, masks naming alpha."""
    pixels = b"".join(
        bytes(b for x in range(width) for b in (r[4 * x + 2], r[4 * x + 1], r[4 * x], r[4 * x + 3]))
        for r in reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 108, width, height, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info += b"sRGB"[::-1] + bytes(36) + bytes(12)  # colour space: sRGB, no end points or gamma
    offset = 14 + len(info)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + pixels


def main():
    icons = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist", "icons")
    for size in SIZES:
        for png in sorted(glob.glob(os.path.join(icons, "hicolor", f"{size}x{size}", "apps", "*.png"))):
            out = os.path.join(icons, "window", str(size),
                               os.path.basename(png)[:-len(".png")] + ".bmp")
            os.makedirs(os.path.dirname(out), exist_ok=True)
            with open(out, "wb") as f:
                f.write(bmp(*read_png(png)))


if __name__ == "__main__":
    main()
