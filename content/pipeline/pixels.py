"""Turns drawings into straight-alpha pixel arrays, and those into PNG files."""

import math
import struct
import zlib

import cairo
import numpy as np

from content.kit.canvas import context, drawing_on

BORDER = 2
PROBE_REDUCTION = 8


def _read(surface):
    surface.flush()
    shape = (surface.get_height(), surface.get_width(), 4)
    pixels = np.ndarray(shape, np.uint8, surface.get_data())[..., [2, 1, 0, 3]]
    alpha = pixels[..., 3]
    partial = (alpha > 0) & (alpha < 255)
    cover = alpha[partial].astype(np.uint16)[:, None]
    pixels[partial, :3] = np.minimum((pixels[partial, :3].astype(np.uint16) * 255 + cover // 2) // cover, 255)
    return pixels


def render_sized(draw, size, density, origin=(0, 0)):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *(max(1, round(side * density)) for side in size))
    with drawing_on(surface, density, origin):
        draw()
    return _read(surface)


def _extents(recording, limit):
    """A rectangle round the drawing. Cairo takes a `layer` to cover everything, so then a small copy is measured."""
    extents = recording.ink_extents()
    if max(extents[2:]) <= limit:
        return extents
    side = 2 * limit // PROBE_REDUCTION
    probe = cairo.ImageSurface(cairo.FORMAT_ARGB32, side, side)
    with drawing_on(probe, 1 / PROBE_REDUCTION, (limit, limit)):
        context().set_source_surface(recording)
        context().paint()
    touched = np.ndarray((side, side), np.uint32, probe.get_data())
    columns, rows = (np.flatnonzero(touched.any(axis=axis)) * PROBE_REDUCTION - limit for axis in (0, 1))
    if not rows.size:
        return 0, 0, 0, 0
    margin = 3 * PROBE_REDUCTION
    return columns[0] - margin, rows[0] - margin, np.ptp(columns) + 2 * margin, np.ptp(rows) + 2 * margin


def render_trimmed(draw, density, limit):
    """The pixels that `draw` touches, and where its origin lies in them, from their top left."""
    recording = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, cairo.Rectangle(-limit, -limit, 2 * limit, 2 * limit))
    with drawing_on(recording, density):
        draw()
    x, y, width, height = _extents(recording, limit)
    left, top = math.floor(x), math.floor(y)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, math.ceil(width) + 1, math.ceil(height) + 1)
    with drawing_on(surface, 1):
        context().set_source_surface(recording, -left, -top)
        context().paint()
    pixels = _read(surface)
    rows, columns = (np.flatnonzero(pixels[..., 3].any(axis=axis)) for axis in (1, 0))
    if not rows.size:
        return np.zeros((2, 2, 4), np.uint8), (1, 1)
    pixels = pixels[rows[0] : rows[-1] + 1, columns[0] : columns[-1] + 1]
    # A clear rim lets filtering smooth the outermost edge of a turned picture.
    return np.pad(pixels, ((1, 1), (1, 1), (0, 0))), (int(1 - left - columns[0]), int(1 - top - rows[0]))


def with_border(pixels, tile):
    """Adds the border: the edge repeated along the axes named in `tile`, clear elsewhere."""
    for axis, letter in enumerate("yx"):
        widths = [(BORDER, BORDER) if each == axis else (0, 0) for each in range(3)]
        pixels = np.pad(pixels, widths, "edge" if letter in tile else "constant")
    # Filtering mixes in the colour of clear neighbours, so they borrow it or light edges would turn grey.
    words = np.ascontiguousarray(pixels).view("<u4")[..., 0]
    for view in (words, words.T):
        for target, source in ((view[1:], view[:-1]), (view[:-1], view[1:])):
            np.copyto(target, source & 0x00FFFFFF, where=target == 0)
    return words[..., None].view(np.uint8)


# Pictures at least this large say which of their rows show anything and which are solid, strip by strip.
COVERED_PIXELS = 512 * 256
STRIP = 64
# Filtering mixes a texel with its neighbours, so a row counts as clear or solid only with the rows and columns round
# it.
_REACH = 1


def coverage(sheet, rect):
    """Of the picture at `rect` in the page `sheet`: for each strip from its left, the rows that show anything and the
    longest run of solid rows, as [shown top, shown bottom, solid top, solid bottom]; None if it is small."""
    x, y, width, height = rect
    if width * height < COVERED_PIXELS:
        return None
    alpha = sheet[y - _REACH : y + height + _REACH, :, 3]
    strips = []
    for left in range(x, x + width, STRIP):
        block = alpha[:, left - _REACH : min(left + STRIP, x + width) + _REACH]
        shown, solid = _spread(block.max(axis=1) > 0, np.any), _spread(block.min(axis=1) == 255, np.all)
        rows = np.flatnonzero(shown)
        top, bottom = (int(rows[0]), int(rows[-1]) + 1) if len(rows) else (0, 0)
        strips.append([top, bottom, *_longest_run(solid)])
    return {"strip": STRIP, "strips": strips}


def _spread(rows, combine):
    """Row by row, whether `combine` holds for it and its neighbours, for the rows of the picture itself."""
    return combine(np.stack([rows[i : len(rows) - 2 * _REACH + i] for i in range(2 * _REACH + 1)]), axis=0)


def _longest_run(rows):
    best, start = (0, 0), None
    for i, solid in enumerate([*rows, False]):
        if solid and start is None:
            start = i
        elif not solid and start is not None:
            best, start = max(best, (start, i), key=lambda run: run[1] - run[0]), None
    return list(best)


def encode_png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height, width, _ = pixels.shape
    rows = pixels.reshape(height, -1)
    filter_up = 2
    filtered = np.hstack([np.full((height, 1), filter_up, np.uint8), np.diff(rows, axis=0, prepend=np.uint8(0))])
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    return b"\x89PNG\r\n\x1a\n" + header + chunk(b"IDAT", zlib.compress(filtered.tobytes(), 5)) + chunk(b"IEND", b"")
