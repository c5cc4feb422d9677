#!/usr/bin/env python3
"""Draws the program's icons and writes them as 32-bit BMP icon files.

Run from the repository root: python3 scripts/make-icons.py
The results in data/images are committed; this script only remakes them.
"""
import math
import os
import struct

SUPERSAMPLE = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "images")


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_polygon(px, py, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def render(size, layers):
    """layers: list of (rgba, test(x, y) -> bool) in a 0..1 unit square, drawn in order."""
    pixels = []
    for row in range(size):
        line = []
        for col in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = (col + (sx + 0.5) / SUPERSAMPLE) / size
                    y = (row + (sy + 0.5) / SUPERSAMPLE) / size
                    r = g = b = a = 0.0
                    for (cr, cg, cb, ca), test in layers:
                        if test(x, y):
                            alpha = ca / 255.0
                            r = cr * alpha + r * (1 - alpha)
                            g = cg * alpha + g * (1 - alpha)
                            b = cb * alpha + b * (1 - alpha)
                            a = alpha + a * (1 - alpha)
                    # premultiplied sums
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SUPERSAMPLE * SUPERSAMPLE
            alpha = acc[3] / n
            if alpha > 0:
                colour = tuple(int(round(c / n / alpha)) for c in acc[:3])
            else:
                colour = (0, 0, 0)
            line.append(colour + (int(round(alpha * 255)),))
        pixels.append(line)
    return pixels


def bmp_entry(pixels):
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for col, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[col // 8] |= 0x80 >> (col % 8)
        mask += bits
    return header + bytes(xor) + bytes(mask)


def write_ico(name, images):
    entries = [bmp_entry(p) for p in images]
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for pixels, data in zip(images, entries):
        size = len(pixels)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in entries:
        out += data
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(out)


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) <= radius


def wave(y0, amplitude, thickness):
    return lambda x, y: abs(y - (y0 + amplitude * math.sin(x * 2 * math.pi * 1.5))) <= thickness


def lake_layers():
    disc = circle(0.5, 0.5, 0.46)
    return [
        ((40, 64, 64, 255), disc),
        ((60, 130, 200, 255), lambda x, y: disc(x, y) and y > 0.48),
        ((250, 205, 60, 255), circle(0.36, 0.34, 0.11)),
        ((255, 255, 255, 255), lambda x, y: disc(x, y) and wave(0.62, 0.035, 0.03)(x, y)),
        ((255, 255, 255, 255), lambda x, y: disc(x, y) and wave(0.78, 0.035, 0.03)(x, y)),
    ]


def pointer_layers():
    arrow = [(0.08, 0.38), (0.55, 0.38), (0.55, 0.16), (0.94, 0.5),
             (0.55, 0.84), (0.55, 0.62), (0.08, 0.62)]
    shadow = [(x + 0.04, y + 0.04) for x, y in arrow]
    return [
        ((0, 0, 0, 90), lambda x, y: inside_polygon(x, y, shadow)),
        ((220, 60, 30, 255), lambda x, y: inside_polygon(x, y, arrow)),
    ]


def check_layers():
    tick = lambda x, y: (segment_distance(x, y, 0.16, 0.52, 0.40, 0.78) <= 0.09
                         or segment_distance(x, y, 0.40, 0.78, 0.86, 0.20) <= 0.09)
    shadow = lambda x, y: tick(x - 0.04, y - 0.04)
    return [
        ((0, 0, 0, 90), shadow),
        ((30, 150, 50, 255), tick),
    ]


def info_layers():
    return [
        ((255, 255, 255, 255), circle(0.5, 0.5, 0.47)),
        ((30, 80, 200, 255), circle(0.5, 0.5, 0.42)),
        ((255, 255, 255, 255), circle(0.5, 0.27, 0.07)),
        ((255, 255, 255, 255), lambda x, y: 0.44 <= x <= 0.56 and 0.40 <= y <= 0.80),
        ((255, 255, 255, 255), lambda x, y: 0.38 <= x <= 0.62 and 0.74 <= y <= 0.80),
        ((255, 255, 255, 255), lambda x, y: 0.38 <= x <= 0.56 and 0.40 <= y <= 0.45),
    ]


def main():
    os.makedirs(OUT, exist_ok=True)
    write_ico("tarno.ico", [render(32, lake_layers()), render(16, lake_layers())])
    write_ico("TARNO.ico", [render(48, lake_layers()), render(32, lake_layers())])
    write_ico("point.ico", [render(32, pointer_layers())])
    write_ico("check.ico", [render(32, check_layers())])
    write_ico("W95Info.ico", [render(32, info_layers())])


if __name__ == "__main__":
    main()
