#!/usr/bin/env python3
"""Draws the program's title picture and icon and writes them as resources.

    tools/make_art.py [--preview DIR]

Writes resources/bitmaps.cpp (the title picture "BITMAP_1", 286 x 176, and the icon
"QX", 32 x 32, both as one 16-colour palette and one palette index per pixel) and
resources/icons/hicolor/SIZExSIZE/apps/pentivo.png (the desktop icon at 16, 24, 32, 48,
64, 128 and 256 pixels, each drawn at its size; the 32 one is "QX"), and the same icon as
resources/icons/hicolor/scalable/apps/pentivo.svg. With --preview it
also writes the pictures, enlarged, as PNG files into DIR for a look.

Everything is drawn here from geometry: the emblem (five drawn balls over a dithered
night-blue sky) and the letters of "Pentivo" (round-pen strokes), so the output is the
same on every machine. Standard library only.
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PALETTE = [
    (0, 0, 0),  # 0 black: outlines
    (0, 0, 72),  # 1 night blue: sky top, shadows
    (0, 16, 136),  # 2 deep blue: sky
    (16, 64, 200),  # 3 blue: sky bottom, ball rim
    (88, 152, 255),  # 4 light blue: ball
    (255, 255, 255),  # 5 white: highlights, digits
    (192, 192, 192),  # 6 light grey: the window background, frame
    (128, 128, 128),  # 7 grey: frame shadow, rim of the white ball
    (224, 32, 32),  # 8 red
    (128, 0, 0),  # 9 dark red
    (255, 216, 0),  # a gold
    (176, 112, 0),  # b dark gold
    (0, 176, 64),  # c green
    (0, 96, 32),  # d dark green
    (255, 248, 176),  # e pale gold: letter highlights
    (255, 136, 0),  # f orange
]

BLACK, NIGHT, DEEP, BLUE, LIGHT_BLUE, WHITE, GREY, DARK_GREY = range(8)
RED, DARK_RED, GOLD, DARK_GOLD, GREEN, DARK_GREEN, PALE_GOLD, ORANGE = range(8, 16)

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


class Canvas:
    def __init__(self, width, height, fill=0):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]
        self.clear = set()  # pixels left transparent in the desktop icon's PNG

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def disc(self, cx, cy, r, colour, within=None):
        """A filled disc; `within` (cx, cy, r) keeps it inside another disc."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 > r * r:
                    continue
                if within and (x + 0.5 - within[0]) ** 2 + (y + 0.5 - within[1]) ** 2 > within[2] ** 2:
                    continue
                self.set(x, y, colour)

    def stroke(self, points, r, colour, dx=0, dy=0):
        """A round pen of radius r along a polyline."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = max(1, int(math.hypot(x1 - x0, y1 - y0) * 2))
            for i in range(steps + 1):
                t = i / steps
                self.disc(x0 + (x1 - x0) * t + dx, y0 + (y1 - y0) * t + dy, r, colour)


def dither(level, x, y):
    """True where a pixel of a 0..1 blend takes the second colour (ordered dither)."""
    return level * 16 > BAYER4[y % 4][x % 4] + 0.5


def sky(canvas, top, bottom):
    """A vertical night-blue gradient in three colours, dithered."""
    bands = [NIGHT, DEEP, BLUE]
    h = bottom - top
    for y in range(top, bottom):
        t = (y - top) / max(1, h - 1) * (len(bands) - 1)
        i = min(int(t), len(bands) - 2)
        f = t - i
        for x in range(canvas.width):
            canvas.set(x, y, bands[i + 1] if dither(f, x, y) else bands[i])


def stars(canvas, count, seed, area):
    """A few fixed stars in the sky (a small linear congruential generator)."""
    state = seed
    left, top, right, bottom = area
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = left + state % (right - left)
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = top + state % (bottom - top)
        canvas.set(x, y, WHITE if state % 3 else LIGHT_BLUE)


# Digits 3 wide and 5 high, drawn doubled inside the balls.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}


# A taller "5" for the 24-pixel icon, where the doubled one does not fit its disc. Its
# corners are square and its foot flat: a rounded foot reads as an "S" at this size.
TALL_DIGITS = {
    "5": ["#####", "#....", "#....", "####.", "....#", "....#", "####."],
}


def number(canvas, text, cx, cy, scale, colour, digits=DIGITS):
    glyph_w, glyph_h = len(digits[text[0]][0]), len(digits[text[0]])
    width = len(text) * glyph_w * scale + (len(text) - 1) * scale
    x0 = round(cx - width / 2)
    y0 = round(cy - glyph_h * scale / 2)
    for k, ch in enumerate(text):
        for row, bits in enumerate(digits[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    for sy in range(scale):
                        for sx in range(scale):
                            canvas.set(x0 + k * (glyph_w + 1) * scale + col * scale + sx,
                                       y0 + row * scale + sy, colour)


def ball(canvas, cx, cy, r, body, rim, label, label_colour, digit_scale=2, outline=1,
         shadow=(2, 3), digits=DIGITS, body_in_rim=False, label_nudge=0.5):
    """A lottery ball lit from the upper left: outline, rim, body, label disc, gloss.

    digit_scale 0 draws the label with a round pen, for sizes where a blocky digit
    would look enlarged."""
    canvas.disc(cx + shadow[0], cy + shadow[1], r + outline, NIGHT)  # shadow on the sky
    canvas.disc(cx, cy, r + outline, BLACK)
    canvas.disc(cx, cy, r, rim)
    # The body is lit off-centre; body_in_rim keeps it inside the rim, where a disc centred
    # between pixels would otherwise break the outline (the icon; the title keeps its look).
    canvas.disc(cx - r * 0.12, cy - r * 0.12, r * 0.86, body,
                within=(cx, cy, r) if body_in_rim else None)
    # The gloss sits clear of the label disc, between it and the rim.
    canvas.disc(cx - r * 0.53, cy - r * 0.53, max(0.75, r * 0.13), WHITE)
    if label:
        canvas.disc(cx, cy, r * 0.52, WHITE)
        if digit_scale:
            number(canvas, label, cx + label_nudge, cy + label_nudge, digit_scale, label_colour,
                   digits)
        else:
            stroked_five(canvas, cx, cy, r * 0.52 * 1.3, label_colour)


def stroked_five(canvas, cx, cy, height, colour):
    """A "5" drawn with a round pen, centred on (cx, cy): bar, stem and bowl."""
    w = height * 0.62
    pen = height * 0.085
    left, top = cx - w / 2, cy - height / 2
    ry = height * 0.31
    rx = w * 0.52
    bowl_x, bowl_y = left + w * 0.46, top + height - ry - pen
    canvas.stroke([(left + w, top + pen), (left + pen, top + pen),
                   (left + pen * 0.6, top + height * 0.45)], pen, colour)
    canvas.stroke([(left + pen * 0.6, top + height * 0.45)] +
                  arc(bowl_x, bowl_y, rx, ry, 118, -150, 60), pen, colour)


def arc(cx, cy, rx, ry, a0, a1, n=40):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = up)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
    return pts


def letters_of_pentivo(x, base, cap, xh):
    """The strokes of "Pentivo" as polylines, left to right; returns (strokes, width)."""
    strokes = []
    # P
    bowl = xh * 0.42
    strokes.append([(x, base), (x, base - cap)])
    strokes.append([(x, base - cap), (x + 12, base - cap)] +
                   arc(x + 12, base - cap + bowl, bowl, bowl, 90, -90) +
                   [(x + 12, base - cap + 2 * bowl), (x, base - cap + 2 * bowl)])
    x += 12 + bowl + 16
    # e
    r = xh / 2
    cx, cy = x + r, base - r
    strokes.append([(cx - r, cy), (cx + r, cy)] + arc(cx, cy, r, r, 0, 180)[1:] +
                   arc(cx, cy, r, r, 180, 310)[1:])
    x += 2 * r + 13
    # n
    w = xh * 0.8
    strokes.append([(x, base), (x, base - xh)])
    strokes.append(arc(x + w / 2, base - xh + w / 2, w / 2, w / 2, 180, 0) + [(x + w, base)])
    x += w + 13
    # t
    strokes.append([(x + 4, base - cap + 4), (x + 4, base - 7)] +
                   arc(x + 11, base - 7, 7, 7, 180, 270)[1:] + [(x + 16, base)])
    strokes.append([(x - 3, base - xh), (x + 14, base - xh)])
    x += 16 + 11
    # i
    strokes.append([(x, base), (x, base - xh)])
    strokes.append([(x, base - xh - 13), (x, base - xh - 12)])
    x += 13
    # v
    w = xh * 0.9
    strokes.append([(x, base - xh), (x + w / 2, base), (x + w, base - xh)])
    x += w + 13
    # o
    r = xh / 2
    strokes.append(arc(x + r, base - r, r, r, 0, 360, 60))
    x += 2 * r
    return strokes, x


def title_picture():
    w, h = 286, 176
    c = Canvas(w, h)
    sky(c, 0, h)
    stars(c, 60, 1991, (4, 4, w - 4, 100))

    # The emblem: five balls on an arch, the numbers of the game's first draw.
    balls = [("7", RED, DARK_RED), ("11", ORANGE, DARK_GOLD), ("17", GOLD, DARK_GOLD),
             ("22", GREEN, DARK_GREEN), ("34", LIGHT_BLUE, BLUE)]
    # A gold ring behind them, cut by the balls.
    ring = arc(143, 112, 118, 76, 12, 168, 80)
    c.stroke(ring, 3.2, BLACK)
    c.stroke(ring, 1.8, DARK_GOLD)
    c.stroke([(px, py - 0.8) for px, py in ring], 0.9, GOLD)
    for i, (label, body, rim) in enumerate(balls):
        k = i - 2
        bx = 143 + k * 48
        by = 56 + abs(k) * abs(k) * 4
        r = 21 - abs(k)
        ball(c, bx, by, r, body, rim, label, BLACK)

    # "Pentivo": round-pen letters, gold over orange, black outline, night shadow.
    cap, xh, base = 46, 31, 160
    strokes, width = letters_of_pentivo(0, base, cap, xh)
    x0 = (w - width) / 2
    strokes = [[(px + x0, py) for px, py in s] for s in strokes]
    pen = 4.6
    for s in strokes:
        c.stroke(s, pen + 2.4, NIGHT, 3, 3)
    for s in strokes:
        c.stroke(s, pen + 1.8, BLACK)
    mask = Canvas(w, h)
    for s in strokes:
        mask.stroke(s, pen, 1)
    mid = base - xh * 0.45
    for y in range(h):
        for x in range(w):
            if mask.get(x, y):
                # Gold above, orange below, with a dithered seam: the old chrome look.
                t = min(1.0, max(0.0, (y - (mid - 4)) / 8))
                c.set(x, y, ORANGE if dither(t, x, y) else GOLD)
    # A pale glint along the top edge of every stroke.
    for y in range(1, h):
        for x in range(w):
            if mask.get(x, y) and not mask.get(x, y - 1) and not mask.get(x, max(0, y - 2)):
                if y < mid:
                    c.set(x, y, PALE_GOLD)

    bevel(c)
    return c


def bevel(c):
    """A raised frame: light on the top and left, dark on the bottom and right."""
    w, h = c.width, c.height
    for x in range(w):
        c.set(x, 0, WHITE)
        c.set(x, 1, GREY)
        c.set(x, h - 1, BLACK)
        c.set(x, h - 2, DARK_GREY)
    for y in range(h):
        c.set(0, y, WHITE)
        c.set(1, y, GREY)
        c.set(w - 1, y, BLACK)
        c.set(w - 2, y, DARK_GREY)
    c.set(w - 1, 0, WHITE)
    c.set(0, h - 1, WHITE)


# The sizes of the desktop icon in the icon theme; 32 is also the window icon "QX".
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def icon(size=32):
    """The icon drawn at `size` pixels: a rounded night-blue tile with one red ball
    bearing a 5. Each size is drawn from the geometry, not enlarged: the outline
    grows with the size, the small sizes keep a pixel digit and the large ones a
    round-pen one."""
    s = size / 32
    c = Canvas(size, size)
    last = size - 1
    corner = 4 * s
    for y in range(size):
        for x in range(size):
            if min(x, last - x) < corner and min(y, last - y) < corner:
                dx = corner - min(x, last - x) - 0.5
                dy = corner - min(y, last - y) - 0.5
                if dx * dx + dy * dy > corner * corner:
                    c.set(x, y, GREY)  # the window background, where there is no alpha
                    c.clear.add((x, y))
                    continue
            c.set(x, y, DEEP if dither(y / last, x, y) else NIGHT)
    digit_scale = 1 if size < 32 else 2 if size < 48 else 3 if size < 64 else 0
    # Centred between pixels: a disc centred on a pixel puts one lone pixel on its rim at
    # each of the four compass points.
    centre = size / 2
    ball(c, centre, centre, 13 * s, RED, DARK_RED, "5", BLACK, digit_scale=digit_scale,
         outline=max(1, round(s)), shadow=(2 * s, 3 * s),
         digits=TALL_DIGITS if size == 24 else DIGITS, body_in_rim=True,
         # A digit of an even number of pixels sits exactly on a centre between pixels.
         label_nudge=0 if digit_scale == 2 else 0.5)
    return c


def svg_icon():
    """The desktop icon as a scalable picture: the same tile, ball and round-pen 5 as
    icon(), on a 256-unit grid, with the sky's dither as a smooth blend."""
    size, s = 256, 256 / 32
    centre, r, outline = size / 2, 13 * s, s
    corner = 4 * s

    def rgb(index):
        return "#%02x%02x%02x" % PALETTE[index]

    def circle(cx, cy, radius, colour, extra=""):
        return '  <circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"%s/>' % (cx, cy, radius, rgb(colour), extra)

    h = r * 0.52 * 1.3
    w, pen = h * 0.62, h * 0.085
    left, top = centre - w / 2, centre - h / 2
    ry, rx = h * 0.31, w * 0.52
    bowl_x, bowl_y = left + w * 0.46, top + h - ry - pen
    stem = [(left + w, top + pen), (left + pen, top + pen), (left + pen * 0.6, top + h * 0.45)]
    bowl = [(left + pen * 0.6, top + h * 0.45)] + arc(bowl_x, bowl_y, rx, ry, 118, -150, 60)

    def path(points):
        return "M" + " L".join("%.2f,%.2f" % p for p in points)

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- Generated by tools/make_art.py: do not edit; change the script and run it again. -->",
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (size, size, size, size),
        "  <defs>",
        '    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">',
        '      <stop offset="0" stop-color="%s"/>' % rgb(NIGHT),
        '      <stop offset="1" stop-color="%s"/>' % rgb(DEEP),
        "    </linearGradient>",
        '    <clipPath id="rim"><circle cx="%.2f" cy="%.2f" r="%.2f"/></clipPath>' % (centre, centre, r),
        "  </defs>",
        '  <rect width="%d" height="%d" rx="%.2f" fill="url(#sky)"/>' % (size, size, corner),
        circle(centre + 2 * s, centre + 3 * s, r + outline, NIGHT),
        circle(centre, centre, r + outline, BLACK),
        circle(centre, centre, r, DARK_RED),
        circle(centre - r * 0.12, centre - r * 0.12, r * 0.86, RED, ' clip-path="url(#rim)"'),
        circle(centre - r * 0.53, centre - r * 0.53, r * 0.13, WHITE),
        circle(centre, centre, r * 0.52, WHITE),
        '  <g fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
        'stroke-linejoin="round">' % (rgb(BLACK), 2 * pen),
        '    <path d="%s"/>' % path(stem),
        '    <path d="%s"/>' % path(bowl),
        "  </g>",
        "</svg>",
    ]
    return "\n".join(lines) + "\n"


def png(path, canvas, scale=1, alpha=False):
    rows = []
    for y, row in enumerate(canvas.px):
        line = bytearray([0])
        for x, idx in enumerate(row):
            pixel = bytes(PALETTE[idx])
            if alpha:
                pixel += bytes([0 if (x, y) in canvas.clear else 255])
            line += pixel * scale
        rows.extend([bytes(line)] * scale)
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width * scale, canvas.height * scale, 8,
                         6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def cpp_picture(name, canvas):
    lines = ["const char* const %s[] = {" % name]
    for row in canvas.px:
        lines.append('    "%s",' % "".join("%x" % i for i in row))
    lines.append("};")
    return "\n".join(lines)


def write_cpp(path, title, qx):
    palette = ",\n".join("    Rgb{%d, %d, %d}" % rgb for rgb in PALETTE)
    text = f"""// Generated by tools/make_art.py: do not edit; change the script and run it again.
#include <array>
#include <cctype>
#include <string>

#include "platform/window/bitmap_resource.h"

namespace {{

// clang-format off
constexpr std::array<Rgb, 16> Palette = {{
{palette},
}};

// One hexadecimal palette index per pixel, one string per row.
{cpp_picture("TitleRows", title)}

{cpp_picture("IconRows", qx)}
// clang-format on

template <std::size_t Rows>
Framebuffer Decode(const char* const (&rows)[Rows]) {{
  const int width = static_cast<int>(std::char_traits<char>::length(rows[0]));
  Framebuffer fb(width, static_cast<int>(Rows));
  for (std::size_t y = 0; y < Rows; ++y) {{
    for (int x = 0; x < width; ++x) {{
      const char c = rows[y][x];
      const int index = c <= '9' ? c - '0' : c - 'a' + 10;
      fb.Set(x, static_cast<int>(y), Palette[static_cast<std::size_t>(index)]);
    }}
  }}
  return fb;
}}

}}  // namespace

const Framebuffer* FindBitmap(std::string_view name) {{
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const Framebuffer title = Decode(TitleRows);
  static const Framebuffer icon = Decode(IconRows);
  if (upper == "BITMAP_1") return &title;
  if (upper == "QX") return &icon;
  return nullptr;
}}
"""
    with open(path, "w") as f:
        f.write(text)


def main(argv):
    preview = None
    if len(argv) == 3 and argv[1] == "--preview":
        preview = argv[2]
    elif len(argv) != 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    title = title_picture()
    icons = {size: icon(size) for size in ICON_SIZES}
    qx = icons[32]
    assert (title.width, title.height) == (286, 176) and (qx.width, qx.height) == (32, 32)
    write_cpp(os.path.join(ROOT, "resources", "bitmaps.cpp"), title, qx)
    for size, canvas in icons.items():
        folder = os.path.join(ROOT, "resources", "icons", "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        png(os.path.join(folder, "pentivo.png"), canvas, alpha=True)
    scalable = os.path.join(ROOT, "resources", "icons", "hicolor", "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, "pentivo.svg"), "w") as f:
        f.write(svg_icon())
    if preview:
        os.makedirs(preview, exist_ok=True)
        png(os.path.join(preview, "title.png"), title, 3)
        for size, canvas in icons.items():
            png(os.path.join(preview, "icon-%d.png" % size), canvas, max(1, 256 // size))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
