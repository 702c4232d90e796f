#!/usr/bin/env python3
"""Makes the sample program folder's menus, pictures and sounds (run once; the
results are committed). Paths in the menus are written as @PROGDIR@ (the program
folder) and @BINDIR@ (the programs' folder): lay-sample.sh writes both as "." so that a
laid folder works wherever it is moved; the launcher's first start in installed mode
writes them as the full paths of the folder it seeds and of its own folder."""
import math
import os
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "sample")
CONFIGS = os.path.join(SAMPLE, "ConFigs")
PICTURES = os.path.join(CONFIGS, "Pictures")


def write_bmp(path, pixels):
    """pixels: rows top to bottom of (r, g, b); writes a 24-bit BMP."""
    h, w = len(pixels), len(pixels[0])
    row_size = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def picture(draw, size=20, back=(192, 192, 192)):
    px = [[back] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            c = draw(x - size / 2 + 0.5, y - size / 2 + 0.5)
            if c:
                px[y][x] = c
    return px


def star(x, y):
    a = math.atan2(y, x)
    r = math.hypot(x, y)
    return (255, 200, 0) if r < 5 + 3.5 * math.cos(5 * a) else None


def disc(colour):
    return lambda x, y: colour if math.hypot(x, y) < 8 else None


def note(x, y):
    if math.hypot(x + 3, y - 5) < 3.2 or (0 <= x + 0.5 < 1.5 and -7 < y < 5) or (0 < x < 5 and -7 < y < -5):
        return (0, 0, 128)
    return None


def folder(x, y):
    if -6 < y < 7 and -8 < x < 8:
        return (240, 200, 40) if y > -4 or x < -1 else None
    return None


def gear(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    if r < 3:
        return None
    return (90, 90, 110) if r < 6.5 + 1.5 * (math.cos(8 * a) > 0) else None


def arrow(x, y):
    return (0, 128, 0) if (abs(y) < 2 and -7 < x < 3) or (3 <= x < 8 and abs(y) < 8 - x) else None


PICS = {
    "star.bmp": star,
    "red.bmp": disc((200, 30, 30)),
    "blue.bmp": disc((30, 60, 200)),
    "note.bmp": note,
    "folder.bmp": folder,
    "gear.bmp": gear,
    "arrow.bmp": arrow,
}


def chime(path, notes, seconds_each, volume=0.5):
    rate = 22050
    frames = bytearray()
    for freq in notes:
        n = int(rate * seconds_each)
        for i in range(n):
            t = i / rate
            env = math.exp(-4 * t / seconds_each)
            s = volume * env * (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t))
            frames += struct.pack("<h", int(max(-1, min(1, s)) * 32000))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def colour(r, g, b):
    return str(r + 256 * g + 65536 * b)


def gadget(mode="None", path="", name="", back=(192, 192, 192), font="DejaVu Sans",
           fore=(0, 0, 0), graphic="", position=2):
    return [mode, path, name, colour(*back), font, colour(*fore), graphic, str(position)]


def menu(first_line, gadgets, titles):
    lines = [first_line]
    for n in range(56):
        lines += gadgets[n] if n < len(gadgets) else gadget()
    lines += titles
    assert len(lines) == 453
    return "".join(l + "\r\n" for l in lines).encode("utf-8")


def pic(name):
    return "@PROGDIR@/ConFigs/Pictures/" + name


def main():
    os.makedirs(PICTURES, exist_ok=True)
    for name, draw in PICS.items():
        write_bmp(os.path.join(PICTURES, name), picture(draw))
    chime(os.path.join(CONFIGS, "Alarm.wav"), [880, 660, 880, 660], 0.25)
    chime(os.path.join(CONFIGS, "Magic.wav"), [523, 659, 784, 1047], 0.15, 0.4)

    main_gadgets = [
        gadget("Run", "@BINDIR@/Jotterly", "Jotterly", (255, 255, 128), "DejaVu Sans", (0, 0, 128), pic("note.bmp"), 0),
        gadget("Menu", "@PROGDIR@/ConFigs/Tools.ini", "Tools", (0, 128, 128), "DejaVu Serif", (255, 255, 255), pic("gear.bmp"), 1),
        gadget("Run", "@PROGDIR@/Hello.sh", "Hello", (200, 230, 200), "DejaVu Sans Mono", (0, 90, 0), pic("star.bmp"), 0),
        gadget("None", "", "Nothing", (192, 192, 192)),
    ]
    palette = [(255, 200, 200), (200, 200, 255), (255, 240, 180), (210, 255, 210), (230, 210, 255)]
    for n in range(4, 56):
        if n % 7 == 3:
            main_gadgets.append(gadget("None", "", "", palette[n % 5]))
        else:
            main_gadgets.append(gadget("None", "", "Gadget %d" % (n + 1), palette[n % 5], "DejaVu Sans",
                                       (0, 0, 0), pic(["red.bmp", "blue.bmp", "star.bmp"][n % 3]) if n % 4 == 0 else "",
                                       0 if n % 4 == 0 else 2))
    with open(os.path.join(CONFIGS, "Main.ini"), "wb") as f:
        f.write(menu("Quorvel Start menu", main_gadgets, ["Programs", "Games", "Office", "Tools"]))

    tool_gadgets = [
        gadget("Menu", "@PROGDIR@/ConFigs/Main.ini", "Back", (0, 0, 128), "DejaVu Sans", (255, 255, 0), pic("arrow.bmp"), 0),
        gadget("Run", "@BINDIR@/Jotterly", "Notes", (255, 255, 128), "DejaVu Sans", (0, 0, 0), pic("note.bmp"), 1),
        gadget("Menu", "@PROGDIR@/ConFigs/Missing.ini", "Lost menu", (255, 128, 128)),
    ]
    with open(os.path.join(CONFIGS, "Tools.ini"), "wb") as f:
        f.write(menu("Quorvel Start menu", tool_gadgets, ["Tools", "", "", "More"]))


if __name__ == "__main__":
    main()
