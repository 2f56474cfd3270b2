#!/usr/bin/env python3
"""Draws the gallery pictures and the icons into this folder. The results are committed; run it after a change."""

import itertools
import math
import pathlib
import struct

FOLDER = pathlib.Path(__file__).parent

WHITE, GRID, INK = (255, 255, 255), (224, 224, 224), (64, 64, 64)
BLUE, ORANGE, GREEN, YELLOW = (51, 102, 204), (255, 153, 51), (51, 153, 102), (255, 204, 51)
SERIES_COLORS = (BLUE, ORANGE, GREEN)

# A gallery cell shows 101 by 61 pixels at 96 dpi, and leaves out a picture's last column and row.
PICTURE_SIZE = (102, 62)
LEFT, TOP, RIGHT, BOTTOM = 10, 7, 92, 54
ICON_SIZE = (16, 16)


class Canvas:
    """Shapes in painting order, each a colour and a test whether it covers a point."""

    def __init__(self, size):
        self.size = size
        self.shapes = []

    def box(self, color, left, top, right, bottom):
        left, top, right, bottom = map(round, (left, top, right, bottom))
        self.shapes.append((color, lambda x, y: left <= x < right and top <= y < bottom))

    def line(self, color, points, width):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            def covers(x, y, x0=x0, y0=y0, dx=x1 - x0, dy=y1 - y0):
                along = min(1, max(0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
                return math.hypot(x - x0 - along * dx, y - y0 - along * dy) <= width / 2
            self.shapes.append((color, covers))

    def area(self, color, points, bottom):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            def covers(x, y, x0=x0, y0=y0, x1=x1, y1=y1):
                return x0 <= x < x1 and y0 + (y1 - y0) * (x - x0) / (x1 - x0) <= y < bottom
            self.shapes.append((color, covers))

    def pie(self, cx, cy, radius, slices):
        """slices: (colour, the fraction of a turn from twelve o'clock at which the slice ends)"""
        for color, end in reversed(slices):
            def covers(x, y, end=end):
                return math.hypot(x - cx, y - cy) <= radius and math.atan2(x - cx, cy - y) / math.tau % 1 <= end
            self.shapes.append((color, covers))

    def color_at(self, x, y, background):
        return next((color for color, covers in reversed(self.shapes) if covers(x, y)), background)

    def smooth_color_at(self, x, y):
        offsets = (1 / 6, 1 / 2, 5 / 6)
        samples = [self.color_at(x + dx, y + dy, WHITE) for dx in offsets for dy in offsets]
        return tuple(sum(channel) // len(samples) for channel in zip(*samples))

    def rows(self, pixel):
        """Bottom row first, as bitmap files want them."""
        return [[pixel(x, y) for x in range(self.size[0])] for y in reversed(range(self.size[1]))]


def encode(rows, header_height):
    """The header with the palette, and the pixels, of a 256-colour bitmap."""
    palette = sorted({color for row in rows for color in row})
    header = struct.pack("<IiiHH6I", 40, len(rows[0]), header_height, 1, 8, 0, 0, 0, 0, 256, 0)
    colors = b"".join(bytes((b, g, r, 0)) for r, g, b in palette).ljust(1024, b"\0")
    pixels = b"".join(bytes(map(palette.index, row)) + bytes(-len(row) % 4) for row in rows)
    return header + colors, pixels


def save_picture(name, canvas):
    header, pixels = encode(canvas.rows(canvas.smooth_color_at), canvas.size[1])
    start = 14 + len(header)
    (FOLDER / f"{name}.bmp").write_bytes(struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + header + pixels)


def save_icon(name, canvas):
    rows = canvas.rows(lambda x, y: canvas.color_at(x + 0.5, y + 0.5, None))
    header, pixels = encode([[color or (0, 0, 0) for color in row] for row in rows], 2 * len(rows))
    mask = b"".join(struct.pack(">I", sum(1 << 31 - x for x, color in enumerate(row) if not color)) for row in rows)
    image = header + pixels + mask
    directory = struct.pack("<3H4B2H2I", 0, 1, 1, *canvas.size, 0, 0, 1, 8, len(image), 22)
    (FOLDER / f"{name}.ico").write_bytes(directory + image)


def heights(series, stacking):
    """How far up the value axis each series reaches in each category, from 0 to 1."""
    if not stacking:
        return [[value / 10 for value in values] for values in series]
    stacks = [list(itertools.accumulate(category)) for category in zip(*series)]
    tallest = max(stack[-1] for stack in stacks) * 1.05
    return list(zip(*([top / (stack[-1] if stacking == "Percent" else tallest) for top in stack] for stack in stacks)))


def plot(horizontal=False):
    canvas = Canvas(PICTURE_SIZE)
    for step in (1, 2, 3, 4):
        if horizontal:
            x = round(LEFT + (RIGHT - LEFT) * step / 4)
            canvas.box(GRID, x - 1, TOP, x, BOTTOM)
        else:
            y = round(BOTTOM - (BOTTOM - TOP) * step / 4)
            canvas.box(GRID, LEFT, y, RIGHT, y + 1)
    canvas.box(INK, LEFT - 1, TOP, LEFT, BOTTOM)
    canvas.box(INK, LEFT - 1, BOTTOM, RIGHT, BOTTOM + 1)
    return canvas


def bars(stacking, horizontal):
    canvas = plot(horizontal)
    slot, thickness = (15, 4) if horizontal else (26, 6)
    levels = heights(((5, 9, 6), (7, 5, 9), (3, 7, 4)), stacking)
    for series in reversed(range(3)):
        for category, level in enumerate(levels[series]):
            start = category * slot + thickness - (1 if horizontal else 0)
            start, end = (start + 1, start + 3 * thickness - 2) if stacking else (
                start + series * thickness, start + (series + 1) * thickness)
            if horizontal:
                canvas.box(SERIES_COLORS[series], LEFT, BOTTOM - end, LEFT + level * (RIGHT - LEFT), BOTTOM - start)
            else:
                canvas.box(SERIES_COLORS[series], LEFT + start, BOTTOM - level * (BOTTOM - TOP), LEFT + end, BOTTOM)
    return canvas


def points(levels, inset):
    step = (RIGHT - LEFT - 2 * inset) / (len(levels) - 1)
    return [(LEFT + inset + i * step, BOTTOM - level * (BOTTOM - TOP)) for i, level in enumerate(levels)]


def lines(stacking, connected, marked):
    canvas = plot()
    series = ((2, 4, 2, 5, 4), (3, 3, 3, 4, 3), (3, 3, 5, 3, 6)) if stacking else ((2, 6, 4, 8, 9), (7, 3, 7, 2, 5))
    for color, levels in zip(SERIES_COLORS, heights(series, stacking)):
        path = [(int(x) + 0.5, int(y) + 0.5) for x, y in points(levels, 7)]
        if connected:
            canvas.line(color, path, 1.5 if marked else 2)
        for x, y in path if marked else ():
            canvas.box(color, x - 2.5, y - 2.5, x + 2.5, y + 2.5)
    return canvas


def areas(stacking):
    canvas = plot()
    series = ((2, 4, 2, 5, 4), (3, 3, 3, 4, 3), (3, 3, 5, 3, 6)) if stacking else ((2, 6, 2, 6, 1), (6, 3, 8, 4, 9))
    for color, levels in reversed(list(zip(SERIES_COLORS, heights(series, stacking)))):
        canvas.area(color, points(levels, 0), BOTTOM)
    return canvas


def pie(size, cx, cy, radius):
    canvas = Canvas(size)
    canvas.pie(cx, cy, radius, ((BLUE, 0.375), (ORANGE, 0.625), (GREEN, 0.875), (YELLOW, 1)))
    return canvas


def icon(*boxes):
    canvas = Canvas(ICON_SIZE)
    for box in boxes:
        canvas.box(*box)
    return canvas


def save_icons():
    axes = ((INK, 0, 1, 1, 15), (INK, 0, 14, 16, 15))
    save_icon("Column", icon(*axes, (BLUE, 2, 7, 6, 14), (ORANGE, 7, 2, 11, 14), (GREEN, 12, 5, 16, 14)))
    save_icon("Bar", icon(*axes, (BLUE, 1, 10, 9, 13), (ORANGE, 1, 6, 15, 9), (GREEN, 1, 2, 12, 5)))
    line = icon(*axes)
    line.line(ORANGE, ((2.5, 11.5), (6.5, 5.5), (10.5, 9.5), (14.5, 2.5)), 2)
    save_icon("Line", line)
    save_icon("Pie", pie(ICON_SIZE, 8, 8, 7.3))
    dots = ((ORANGE, 2, 9), (GREEN, 4, 3), (ORANGE, 7, 7), (GREEN, 12, 9), (ORANGE, 12, 2))
    save_icon("Scatter", icon(*axes, *((color, x, y, x + 3, y + 3) for color, x, y in dots)))
    area = icon(*axes)
    area.area(ORANGE, ((1, 7), (5, 3), (9, 7), (16, 0)), 14)
    area.area(GREEN, ((1, 12), (5, 8), (9, 12), (16, 7)), 14)
    save_icon("Area", area)
    # A piece of a sheet with a block of cells selected.
    rules = [(GRID, *rule) for at in (5, 9) for rule in ((at, 2, at + 1, 14), (2, at, 14, at + 1))]
    save_icon("RangePicker", icon((INK, 1, 1, 15, 15), (WHITE, 2, 2, 14, 14), *rules,
                                  (BLUE, 5, 5, 14, 14), ((204, 221, 255), 7, 7, 12, 12)))


def save_pictures():
    for stacking in ("", "Stacked", "Percent"):
        save_picture(f"Column{stacking}", bars(stacking, horizontal=False))
        save_picture(f"Bar{stacking}", bars(stacking, horizontal=True))
        save_picture(f"Line{stacking}", lines(stacking, connected=True, marked=False))
        save_picture(f"MarkedLine{stacking}", lines(stacking, connected=True, marked=True))
        save_picture(f"Area{stacking}", areas(stacking))
    save_picture("Scatter", lines("", connected=False, marked=True))
    save_picture("Pie", pie(PICTURE_SIZE, 50.5, 30.5, 25.5))


if __name__ == "__main__":
    save_pictures()
    save_icons()
