#!/usr/bin/env python3
"""Draws Corvane's 32 x 32, 16-colour pictures and writes each as PNG and ICO.

Run from anywhere: python3 resources/draw-icons.py. The files it writes are committed,
so the build needs no Python; run it again after changing a drawing.
"""
import os
import struct
import zlib

# The 16 colours of the classic desktop palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)
CLEAR = -1  # transparent

SIZE = 32

# 3 x 5 glyphs: one string of three characters per row, "#" is ink.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "F": ["###", "#..", "##.", "#..", "#.."],
}


class Canvas:
    def __init__(self):
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def put(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.put(x, y0, colour)
            self.put(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.put(x0, y, colour)
            self.put(x1, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def text(self, x, y, chars, colour, scale=1):
        for ch in chars:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + col * scale, y + row * scale,
                                  x + col * scale + scale - 1, y + row * scale + scale - 1, colour)
            x += 4 * scale

    def arrow_right(self, x0, x1, y, colour):
        self.rect(x0, y - 1, x1 - 3, y + 1, colour)
        for i in range(5):
            self.line(x1 - 4 + i, y - 4 + i, x1 - 4 + i, y + 4 - i, colour)


def program_icon():
    """A navy tile with a numeral in base 2 turning into the same numeral in base 16."""
    c = Canvas()
    c.rect(1, 1, 30, 30, NAVY)
    c.frame(0, 0, 31, 31, BLACK)
    c.line(1, 1, 30, 1, BLUE)
    c.line(1, 1, 1, 30, BLUE)
    c.text(3, 3, "1010", WHITE)            # ten in base 2
    c.text(19, 10, "2", AQUA)              # its base, as a subscript
    c.arrow_right(5, 26, 17, YELLOW)
    c.text(8, 22, "A", WHITE, scale=1)     # ten in base 16
    c.text(13, 22, "16", AQUA)
    c.rect(4, 29, 27, 29, TEAL)
    return c


def convert_picture():
    """Two stacked numerals with a green arrow between them, on a silver page."""
    c = Canvas()
    c.rect(5, 2, 26, 29, WHITE)
    c.frame(4, 1, 27, 30, GREY)
    c.line(27, 2, 27, 30, BLACK)
    c.line(5, 30, 27, 30, BLACK)
    c.text(8, 4, "FF", NAVY, scale=2)
    for y in range(16, 20):
        c.line(15 - (19 - y), y, 16 + (19 - y), y, GREEN)
    c.rect(14, 14, 17, 16, GREEN)
    c.text(10, 21, "2", MAROON)
    c.text(14, 21, "55", MAROON)
    c.rect(8, 27, 23, 27, SILVER)
    return c


def png_bytes(canvas):
    """A 4-bit palette PNG; transparency through a tRNS entry for the clear index."""
    clear_index = _clear_slot(canvas)
    palette = [PALETTE[i] if i != clear_index else (0, 0, 0) for i in range(16)]
    raw = bytearray()
    for row in canvas.px:
        raw.append(0)
        idx = [clear_index if p == CLEAR else p for p in row]
        for i in range(0, SIZE, 2):
            raw.append((idx[i] << 4) | idx[i + 1])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    trns = bytes(255 if i != clear_index else 0 for i in range(clear_index + 1))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c) for c in palette))
            + chunk(b"tRNS", trns)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def _clear_slot(canvas):
    """A palette slot that the drawing leaves unused, shown as transparent in the PNG."""
    used = {p for row in canvas.px for p in row}
    for i in range(15, -1, -1):
        if i not in used:
            return i
    raise SystemExit("a drawing that uses all 16 colours cannot have transparent parts")


def ico_bytes(canvas):
    """A classic 4-bit icon: BMP colour bits plus a 1-bit transparency mask."""
    xor = bytearray()
    mask = bytearray()
    for row in reversed(canvas.px):
        for i in range(0, SIZE, 2):
            a, b = (0 if p == CLEAR else p for p in row[i:i + 2])
            xor.append((a << 4) | b)
        bits = 0
        for x, p in enumerate(row):
            if p == CLEAR:
                bits |= 1 << (SIZE - 1 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    image = header + colours + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in (("corvane", program_icon), ("convert", convert_picture)):
        canvas = draw()
        with open(os.path.join(here, name + ".png"), "wb") as f:
            f.write(png_bytes(canvas))
        with open(os.path.join(here, name + ".ico"), "wb") as f:
            f.write(ico_bytes(canvas))


if __name__ == "__main__":
    main()
