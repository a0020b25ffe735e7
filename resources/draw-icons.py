#!/usr/bin/env python3
"""Draws Corvane's pictures: the windows' 32 x 32, 16-colour pictures, each as PNG and ICO,
the same pictures drawn smooth at the larger sizes that large text and high-density
screens show them at (pictures/), the program icon at each size it is shown at, for the
hicolor theme (icons/), the windows (pictures/) and as the Windows program icon
(windows/corvane.ico), and the resource file that gives the windows all of them
(corvane.qrc).

Run from anywhere: python3 resources/draw-icons.py. The files it writes are committed,
so the build needs no Python; run it again after changing a drawing. With --check it
writes nothing and fails when a file differs from what it draws.
"""
import math
import os
import struct
import sys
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

SIZE = 32  # the design's pictures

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

# For the 16 pixel icon: as narrow as the digits can be.
GLYPHS_16 = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#", "##", ".#", ".#", ".#"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
}

# For the 48 pixel icon: the numerals in strokes two pixels wide.
GLYPHS_48 = {
    "0": [".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."],
    "1": ["..##", ".###", "####", "..##", "..##", "..##", "..##", "..##"],
    "A": ["..#..", ".###.", ".#.#.", "##.##", "##.##", "#####", "##.##", "##.##"],
}


class Canvas:
    """A picture in the 16 colours, pixel by pixel."""

    def __init__(self, size=SIZE):
        self.size = size
        self.px = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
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

    def text(self, x, y, chars, colour, scale=1, font=None, spacing=1):
        font = font or GLYPHS
        for ch in chars:
            glyph = font[ch]
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + col * scale, y + row * scale,
                                  x + col * scale + scale - 1, y + row * scale + scale - 1, colour)
            x += (len(glyph[0]) + spacing) * scale

    def wide_arrow(self, x0, x1, top, bottom, spread, colour):
        """An arrow to the right: its shaft from x0 to x1 between rows top and bottom, its
        head spread rows beyond the shaft on either side, narrowing to a point."""
        for i in range(spread + (bottom - top + 2) // 2):
            self.rect(x1 + 1 + i, top - spread + i, x1 + 1 + i, bottom + spread - i, colour)
        self.rect(x0, top, x1, bottom, colour)

    def arrow_right(self, x0, x1, y, colour):
        self.rect(x0, y - 1, x1 - 3, y + 1, colour)
        for i in range(5):
            self.line(x1 - 4 + i, y - 4 + i, x1 - 4 + i, y + 4 - i, colour)


def tile(size, highlight=1):
    """The program icon's navy tile of size pixels in its black frame, lit along its top and
    left edges by highlight pixels."""
    c = Canvas(size)
    c.rect(1, 1, size - 2, size - 2, NAVY)
    c.frame(0, 0, size - 1, size - 1, BLACK)
    c.rect(1, 1, size - 2, highlight, BLUE)
    c.rect(1, 1, highlight, size - 2, BLUE)
    return c


def program_icon():
    """A navy tile with a numeral in base 2 turning into the same numeral in base 16."""
    c = tile(32)
    c.text(3, 3, "1010", WHITE)            # ten in base 2
    c.text(19, 10, "2", AQUA)              # its base, as a subscript
    c.arrow_right(5, 26, 17, YELLOW)
    c.text(8, 22, "A", WHITE, scale=1)     # ten in base 16
    c.text(13, 22, "16", AQUA)
    c.rect(4, 29, 27, 29, TEAL)
    return c


def program_icon_16():
    """The program icon drawn for 16 x 16: the numerals and the arrow, without the base of
    the first numeral and the bar, for which there is no room."""
    c = tile(16)
    c.text(2, 2, "1010", WHITE, font=GLYPHS_16)
    c.rect(2, 8, 10, 8, YELLOW)
    c.rect(11, 7, 11, 9, YELLOW)
    c.put(12, 8, YELLOW)
    c.put(12, 7, OLIVE)                    # the slopes of the arrow's head, half lit
    c.put(12, 9, OLIVE)
    c.text(3, 10, "A", WHITE, font=GLYPHS_16)
    c.text(7, 10, "16", AQUA, font=GLYPHS_16)
    return c


def program_icon_48():
    """The program icon drawn for 48 x 48: the numerals in bold strokes, their bases in
    small digits below their ends."""
    c = tile(48, highlight=2)
    c.text(5, 5, "1010", WHITE, font=GLYPHS_48, spacing=2)
    c.text(30, 14, "2", AQUA)
    c.wide_arrow(7, 32, 24, 28, 5, YELLOW)
    c.text(11, 33, "A", WHITE, font=GLYPHS_48)
    c.text(18, 36, "16", AQUA)
    c.rect(6, 43, 41, 44, TEAL)
    return c


def program_icon_20():
    """The program icon drawn for 20 x 20 (small icons at 125 %): the 16 pixel one with room
    for a shaft two pixels thick."""
    c = tile(20)
    c.text(3, 3, "1010", WHITE, font=GLYPHS_16)
    c.wide_arrow(3, 12, 10, 11, 1, YELLOW)
    c.text(4, 13, "A", WHITE, font=GLYPHS_16)
    c.text(8, 13, "16", AQUA, font=GLYPHS_16)
    return c


def program_icon_24():
    """The program icon drawn for 24 x 24 (small icons at 150 %): the 32 pixel one's
    numerals, the base of the first one and the bar, closer together."""
    c = tile(24)
    c.text(3, 3, "1010", WHITE)
    c.text(19, 6, "2", AQUA)
    c.wide_arrow(3, 15, 12, 13, 2, YELLOW)
    c.text(5, 16, "A", WHITE)
    c.text(10, 16, "16", AQUA)
    c.rect(4, 21, 19, 21, TEAL)
    return c


def program_icon_40():
    """The program icon drawn for 40 x 40 (large icons at 125 %): the 48 pixel one's bold
    numerals, on a smaller tile."""
    c = tile(40)
    c.text(4, 4, "1010", WHITE, font=GLYPHS_48, spacing=2)
    c.text(29, 12, "2", AQUA)
    c.wide_arrow(6, 26, 20, 23, 4, YELLOW)
    c.text(9, 27, "A", WHITE, font=GLYPHS_48)
    c.text(16, 30, "16", AQUA)
    c.rect(5, 36, 34, 36, TEAL)
    return c


class Drawing:
    """An anti-aliased picture of size x size pixels, drawn in the coordinates of a 256 x 256
    design: each pixel takes the share of its 4 x 4 sample points that a shape covers."""

    SAMPLES = 4

    def __init__(self, size):
        self.size = size
        self.scale = size / 256
        self.rgba = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def _paint(self, box, covers, colour):
        """Lays colour over the pixels of box (design units) where covers(x, y) holds."""
        n = self.SAMPLES
        x0, y0, x1, y1 = (v * self.scale for v in box)
        for py in range(max(0, int(y0)), min(self.size, int(y1) + 1)):
            for px in range(max(0, int(x0)), min(self.size, int(x1) + 1)):
                hits = sum(covers((px + (i + 0.5) / n) / self.scale, (py + (j + 0.5) / n) / self.scale)
                           for j in range(n) for i in range(n))
                if hits:
                    self._blend(px, py, colour, hits / (n * n))

    def _blend(self, x, y, colour, alpha):
        r, g, b, a = self.rgba[y][x]
        out = alpha + a * (1 - alpha)
        mix = [(c * alpha + old * a * (1 - alpha)) / out for c, old in zip(PALETTE[colour], (r, g, b))]
        self.rgba[y][x] = (*mix, out)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour):
        def covers(x, y):
            dx = max(x0 + radius - x, 0, x - (x1 - radius))
            dy = max(y0 + radius - y, 0, y - (y1 - radius))
            return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= radius * radius
        self._paint((x0, y0, x1, y1), covers, colour)

    def polygon(self, points, colour):
        def covers(x, y):
            inside = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            return inside
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self._paint((min(xs), min(ys), max(xs), max(ys)), covers, colour)

    def stroke(self, points, width, colour):
        """A line through points, width wide, with round ends and joints."""
        r2 = (width / 2) ** 2
        segments = list(zip(points, points[1:])) or [(points[0], points[0])]

        def covers(x, y):
            for (ax, ay), (bx, by) in segments:
                vx, vy = bx - ax, by - ay
                length2 = vx * vx + vy * vy
                t = 0 if length2 == 0 else max(0, min(1, ((x - ax) * vx + (y - ay) * vy) / length2))
                dx, dy = x - ax - t * vx, y - ay - t * vy
                if dx * dx + dy * dy <= r2:
                    return True
            return False
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        w = width / 2
        self._paint((min(xs) - w, min(ys) - w, max(xs) + w, max(ys) + w), covers, colour)

    def text(self, x, y, chars, colour, height, width, stroke, spacing):
        """Numerals in strokes: each character a box width x height from x, y."""
        for ch in chars:
            for line in STROKE_GLYPHS[ch]:
                self.stroke([(x + stroke / 2 + u * (width - stroke), y + stroke / 2 + v * (height - stroke))
                             for u, v in line], stroke, colour)
            x += width + spacing

    def rgba_rows(self):
        return [[(round(r), round(g), round(b), round(a * 255)) for r, g, b, a in row] for row in self.rgba]


def _arc(cx, cy, rx, ry, start, end, steps=24):
    """Points along an ellipse from angle start to end, in degrees, clockwise on screen."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


# The numerals as lines through points in a unit box, y downwards.
STROKE_GLYPHS = {
    "0": [_arc(0.5, 0.5, 0.5, 0.5, 0, 360, 48)],
    "1": [[(0.1, 0.22), (0.55, 0), (0.55, 1)], [(0.1, 1), (1, 1)]],
    "2": [_arc(0.5, 0.27, 0.5, 0.27, 180, 390) + [(0, 1), (1, 1)]],
    "6": [_arc(0.5, 0.69, 0.5, 0.31, 0, 360, 40),
          _arc(0.95, 0.69, 0.95, 0.69, 240, 180, 16)],
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.2, 0.68), (0.8, 0.68)]],
    "F": [[(1, 0), (0, 0), (0, 1)], [(0, 0.48), (0.8, 0.48)]],
    "5": [[(0.95, 0), (0.05, 0), (0.02, 0.5)] + _arc(0.46, 0.68, 0.52, 0.32, -145, 145, 32)],
}


def program_icon_drawing(size):
    """The program icon for 64 pixels and more, as the 32 x 32 one, in smooth lines."""
    d = Drawing(size)
    d.rounded_rect(4, 4, 252, 252, 28, BLACK)
    d.rounded_rect(10, 10, 246, 246, 22, BLUE)
    d.rounded_rect(17, 17, 246, 246, 18, NAVY)
    d.text(28, 26, "1010", WHITE, height=46, width=26, stroke=10, spacing=8)
    d.text(136, 78, "2", AQUA, height=34, width=20, stroke=7, spacing=0)
    d.rounded_rect(40, 128, 190, 152, 4, YELLOW)
    d.polygon([(170, 96), (222, 140), (170, 184)], YELLOW)
    d.text(56, 180, "A", WHITE, height=46, width=36, stroke=10, spacing=0)
    d.text(104, 192, "16", AQUA, height=34, width=20, stroke=7, spacing=7)
    d.rounded_rect(32, 230, 224, 238, 4, TEAL)
    return d


def convert_drawing(size):
    """The convert button's picture for more than 32 pixels, as the 32 x 32 one, in smooth
    lines: the page, FF, the arrow and 255 where that one has them."""
    d = Drawing(size)
    d.rounded_rect(32, 8, 224, 248, 2, GREY)
    d.rounded_rect(216, 16, 224, 248, 0, BLACK)                  # the page's shadow
    d.rounded_rect(40, 240, 224, 248, 0, BLACK)
    d.rounded_rect(40, 16, 216, 240, 0, WHITE)
    d.text(64, 32, "FF", NAVY, height=80, width=48, stroke=16, spacing=16)
    d.rounded_rect(112, 110, 144, 132, 0, GREEN)
    d.polygon([(94, 128), (162, 128), (128, 162)], GREEN)
    d.text(80, 168, "255", MAROON, height=40, width=24, stroke=8, spacing=8)
    d.rounded_rect(64, 216, 192, 224, 2, SILVER)
    return d


def roman_drawing(size):
    """The Roman window's button picture for more than 32 pixels, as the 32 x 32 one, in
    smooth lines: the ruled notepad with its rings and the pencil across it."""
    d = Drawing(size)
    d.rounded_rect(184, 48, 192, 248, 0, GREY)                   # shadow
    d.rounded_rect(40, 240, 192, 248, 0, GREY)
    d.rounded_rect(32, 40, 184, 240, 0, BLACK)
    d.rounded_rect(40, 48, 176, 232, 0, WHITE)
    for y in range(11, 27, 3):                                   # ruled lines
        d.rounded_rect(40, y * 8 + 2, 176, y * 8 + 6, 0, AQUA)
    d.rounded_rect(57, 48, 63, 232, 0, RED)                      # margin
    d.rounded_rect(32, 48, 184, 64, 0, NAVY)                     # binding
    for x in range(6, 22, 3):                                    # rings
        d.stroke([(x * 8 + 4, 44), (x * 8 + 4, 30)] + _arc(x * 8 + 8, 30, 4, 6, 180, 360, 8)
                 + [(x * 8 + 12, 36)], 5, BLACK)
        d.stroke([(x * 8 + 2, 28), (x * 8 + 2, 38)], 2, SILVER)
    # The pencil, from its point at the lower left up to the eraser at the upper right: t
    # runs along it, s across it, in pixels of the 32 x 32 picture.
    root = 2 ** -0.5

    def along(t, s):
        return (100 + (t + s) * root * 8, 204 + (s - t) * root * 8)

    def band(t0, t1, s0, s1, colour):
        d.polygon([along(t0, s0), along(t1, s0), along(t1, s1), along(t0, s1)], colour)

    half = 2.2
    band(5.5, 24, -half, half, BLACK)                            # its outline
    band(5.5, 19, -1.6, 0.4, YELLOW)
    band(5.5, 19, 0.4, 1.6, OLIVE)
    band(19, 21, -1.6, 1.6, SILVER)                              # ferrule
    band(21, 23.2, -1.6, 1.6, FUCHSIA)                           # eraser
    d.polygon([along(2.2, -1.08), along(5.5, -2.4), along(5.5, 2.4), along(2.2, 1.08)], OLIVE)
    d.polygon([along(0, -0.3), along(2.2, -1.27), along(2.2, 1.27), along(0, 0.3)], BLACK)
    return d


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


def roman_picture():
    """A lined notepad with rings along its top and a pencil laid across it."""
    c = Canvas()
    left, right, top, bottom = 4, 22, 5, 29
    c.line(right + 1, top + 1, right + 1, bottom + 1, GREY)      # shadow
    c.line(left + 1, bottom + 1, right + 1, bottom + 1, GREY)
    c.rect(left, top, right, bottom, WHITE)
    c.frame(left, top, right, bottom, BLACK)
    for y in range(top + 6, bottom - 1, 3):                      # ruled lines
        c.line(left + 1, y, right - 1, y, AQUA)
    c.line(left + 3, top + 1, left + 3, bottom - 1, RED)         # margin
    c.rect(left, top + 1, right, top + 2, NAVY)                  # binding
    for x in range(left + 2, right, 3):                          # rings
        c.put(x, top - 2, GREY)
        c.put(x, top - 1, SILVER)
        c.put(x, top, BLACK)
        c.put(x + 1, top - 2, BLACK)
        c.put(x + 1, top - 1, BLACK)
    # The pencil, from its point at the lower left up to the eraser at the upper right:
    # t runs along it, s across it.
    tip_x, tip_y, half = 12.5, 25.5, 2.2
    root = 2 ** -0.5
    for y in range(c.size):
        for x in range(c.size):
            vx, vy = x + 0.5 - tip_x, y + 0.5 - tip_y
            t, s = (vx - vy) * root, abs(vx + vy) * root
            if t < 0 or t > 24:
                continue
            if t < 2.2:
                if s <= t * half / 5 + 0.3:
                    c.put(x, y, BLACK)                           # lead
            elif t < 5.5:
                if s <= t * half / 5.5 + 0.2:
                    c.put(x, y, OLIVE)                           # sharpened wood
            elif s <= half:
                edge = s > 1.6
                if t < 19:
                    body = YELLOW if (vx + vy) * root < 0.4 else OLIVE
                elif t < 21:
                    body = SILVER                                # ferrule
                else:
                    body = FUCHSIA                               # eraser
                    edge = edge or t > 23.2
                c.put(x, y, BLACK if edge else body)
    return c


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, colour_type, bit_depth, rows, extra=b""):
    """A PNG of rows of bytes as they are, with the chunks in extra before the pixels."""
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))
            + extra
            + _chunk(b"IDAT", zlib.compress(raw, 9))
            + _chunk(b"IEND", b""))


def png_bytes(canvas):
    """A 4-bit palette PNG; transparency through a tRNS entry for the clear index."""
    clear_index = _clear_slot(canvas)
    palette = [PALETTE[i] if i != clear_index else (0, 0, 0) for i in range(16)]
    rows = []
    for row in canvas.px:
        idx = [clear_index if p == CLEAR else p for p in row] + [clear_index]
        rows.append([(idx[i] << 4) | idx[i + 1] for i in range(0, canvas.size, 2)])
    trns = bytes(255 if i != clear_index else 0 for i in range(clear_index + 1))
    return _png(canvas.size, canvas.size, 3, 4, rows,
                _chunk(b"PLTE", b"".join(bytes(c) for c in palette)) + _chunk(b"tRNS", trns))


def _clear_slot(canvas):
    """A palette slot that the drawing leaves unused, shown as transparent in the PNG."""
    used = {p for row in canvas.px for p in row}
    for i in range(15, -1, -1):
        if i not in used:
            return i
    raise SystemExit("a drawing that uses all 16 colours cannot have transparent parts")


def ico_bytes(canvas):
    """A classic 4-bit icon: BMP colour bits plus a 1-bit transparency mask."""
    size = canvas.size
    xor = bytearray()
    mask = bytearray()
    for row in reversed(canvas.px):
        colours = [0 if p == CLEAR else p for p in row] + [0]
        line = bytes((colours[i] << 4) | colours[i + 1] for i in range(0, size, 2))
        xor += line + bytes(-len(line) % 4)                      # rows end on 32 bits
        bits = 0
        for x, p in enumerate(row):
            if p == CLEAR:
                bits |= 1 << (31 - x % 32)
            if x % 32 == 31 or x == size - 1:
                mask += struct.pack(">I", bits)
                bits = 0
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    image = header + colours + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4,
                                                           len(image), 22)
    return directory + image


def rgba_rows(picture):
    """The pixels of a Canvas or a Drawing as rows of (red, green, blue, alpha)."""
    if isinstance(picture, Drawing):
        return picture.rgba_rows()
    return [[(0, 0, 0, 0) if p == CLEAR else (*PALETTE[p], 255) for p in row] for row in picture.px]


def rgba_png_bytes(rows):
    """A PNG of 8-bit red, green, blue and alpha, which every reader draws alike."""
    return _png(len(rows[0]), len(rows), 6, 8, [[v for px in row for v in px] for row in rows])


def rgba_bmp_image(rows):
    """An icon image in the classic form: 32-bit BGRA bits, bottom row first, and the 1-bit
    mask of the transparent pixels that readers without alpha use."""
    size = len(rows)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (31 - x % 32)
            if x % 32 == 31 or x == size - 1:
                mask += struct.pack(">I", bits)
                bits = 0
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + bytes(mask)


def program_ico_bytes(images):
    """A Windows icon of several sizes: below 256 pixels as bitmaps, 256 as a PNG."""
    entries = []
    for rows in images:
        size = len(rows)
        entries.append((size, rgba_png_bytes(rows) if size >= 256 else rgba_bmp_image(rows)))
    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    for size, data in entries:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in entries)


# The program icon at each size it is shown at: 16 to 48 pixels in the 16 colours, pixel
# by pixel; the larger ones drawn smooth. The Linux desktops take it from the hicolor theme
# at its standard sizes (icons/); the windows and Windows take the others too (pictures/):
# small and large icons at 100, 125, 150 and 200 %.
PROGRAM_ICON_SIZES = {16: program_icon_16, 20: program_icon_20, 24: program_icon_24, 32: program_icon,
                      40: program_icon_40, 48: program_icon_48}
PROGRAM_ICON_SIZES.update({size: (lambda size=size: program_icon_drawing(size)) for size in (64, 128, 256)})
HICOLOR_ICON_SIZES = (16, 32, 48, 64, 128, 256)
WINDOWS_ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
# The button pictures beside the design's 32 x 32 ones, for each size that the user's font
# and the screen's scale show them at, or the next larger.
PICTURE_SIZES = (40, 48, 56, 64, 80, 96, 128, 256)
PICTURE_DRAWINGS = {"convert": convert_drawing, "roman": roman_drawing}


def qrc_bytes(pictures):
    """The resource file: the design's pictures as :/icons/NAME.png, and every other size
    as :/icons/NAME-SIZE.png, which is how the windows find them."""
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/icons">']
    for path in pictures:
        alias = os.path.basename(path)
        lines.append(f'    <file alias="{alias}">{path}</file>' if alias != path else f"    <file>{path}</file>")
    lines += ["  </qresource>", "</RCC>", ""]
    return "\n".join(lines).encode()


def files():
    """Every file this script writes, by its path under resources/, with its bytes."""
    out = {}
    # The windows' pictures, 32 x 32 in 16 colours.
    for name, draw in (("corvane", program_icon), ("convert", convert_picture),
                       ("roman", roman_picture)):
        canvas = draw()
        out[name + ".png"] = png_bytes(canvas)
        out[name + ".ico"] = ico_bytes(canvas)
    windows_pictures = ["corvane.png", "convert.png", "roman.png"]
    for name, draw in PICTURE_DRAWINGS.items():
        for size in PICTURE_SIZES:
            path = f"pictures/{name}-{size}.png"
            out[path] = rgba_png_bytes(rgba_rows(draw(size)))
            windows_pictures.append(path)
    # The program icon.
    images = {size: rgba_rows(draw()) for size, draw in PROGRAM_ICON_SIZES.items()}
    for size, rows in images.items():
        path = f"icons/corvane-{size}.png" if size in HICOLOR_ICON_SIZES else f"pictures/corvane-{size}.png"
        if size != SIZE:
            windows_pictures.append(path)
        out[path] = rgba_png_bytes(rows)
    out["windows/corvane.ico"] = program_ico_bytes([images[size] for size in WINDOWS_ICON_SIZES])
    out["corvane.qrc"] = qrc_bytes(sorted(windows_pictures))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    check = sys.argv[1:] == ["--check"]
    stale = []
    for name, data in files().items():
        path = os.path.join(here, name)
        if check:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(name)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        sys.exit("not as resources/draw-icons.py draws them (run it again): " + ", ".join(stale))


if __name__ == "__main__":
    main()
