"""Drawing calls. They draw on the picture being baked, in points, with y down.

Wherever a colour is taken, a `linear` or `radial` gradient will do.
"""

import math
from contextlib import contextmanager
from dataclasses import dataclass

import cairo

from content.kit.palette import INK, LIGHT, SHADE, WHITE, mix, rgb
from content.kit.shapes import oval, steps

FONT = "WenQuanYi Micro Hei"

_contexts = []


def context():
    """The cairo context, for what the kit has no call for."""
    return _contexts[-1]


@contextmanager
def drawing_on(surface, density, origin=(0, 0)):
    c = cairo.Context(surface)
    c.scale(density, density)
    c.translate(*origin)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    _contexts.append(c)
    try:
        yield
    finally:
        _contexts.pop()


@dataclass(frozen=True)
class Gradient:
    kind: type
    geometry: tuple
    stops: tuple

    def pattern(self, alpha):
        pattern = self.kind(*self.geometry)
        for i, stop in enumerate(self.stops):
            stop = (stop,) if isinstance(stop, str) else stop
            colour, opacity, offset = stop + (None, 1, i / (len(self.stops) - 1))[len(stop) :]
            pattern.add_color_stop_rgba(offset, *rgb(colour), opacity * alpha)
        return pattern


def linear(x0, y0, x1, y1, *stops):
    """A stop is a colour, (colour, alpha) or (colour, alpha, offset). Without offsets they are evenly spread."""
    return Gradient(cairo.LinearGradient, (x0, y0, x1, y1), stops)


def radial(x, y, radius, *stops):
    return Gradient(cairo.RadialGradient, (x, y, 0, x, y, radius), stops)


def _use(colour, alpha=1):
    if isinstance(colour, Gradient):
        context().set_source(colour.pattern(alpha))
    else:
        context().set_source_rgba(*rgb(colour), alpha)


def _tinted(colour, tint, share):
    if not isinstance(colour, Gradient):
        return mix(colour, tint, share)
    stops = (mix(s, tint, share) if isinstance(s, str) else (mix(s[0], tint, share), *s[1:]) for s in colour.stops)
    return Gradient(colour.kind, colour.geometry, tuple(stops))


def trace(path):
    c = context()
    for command, numbers in steps(path):
        if command == "Q":
            (x0, y0), (cx, cy, x, y) = c.get_current_point(), numbers
            c.curve_to((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y)
        else:
            {"M": c.move_to, "L": c.line_to, "C": c.curve_to, "Z": c.close_path}[command](*numbers)


@contextmanager
def _saved():
    c = context()
    c.save()
    yield c
    c.restore()


@contextmanager
def at(x=0, y=0, angle=0, scale=1, flip=False):
    """Moves the origin, turns clockwise and scales (a number or a pair)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    with _saved() as c:
        c.translate(x, y)
        c.rotate(math.radians(angle))
        c.scale(-sx if flip else sx, sy)
        yield


@contextmanager
def clip(path):
    with _saved() as c:
        trace(path)
        c.clip()
        yield


@contextmanager
def layer(alpha=1, tint=None, share=1, mask=None):
    """Draws the block as one sheet: faded, tinted `share` of the way to `tint`, or seen through a gradient `mask`."""
    with _saved() as c:
        c.push_group()
        yield
        if tint:
            c.set_operator(cairo.OPERATOR_ATOP)
            _use(tint, share)
            c.paint()
        c.pop_group_to_source()
        if mask:
            c.mask(mask.pattern(alpha))
        else:
            c.paint_with_alpha(alpha)


@contextmanager
def erasing():
    """What the block draws is cut out of the picture, or out of the enclosing `layer`."""
    with _saved() as c:
        c.set_operator(cairo.OPERATOR_DEST_OUT)
        yield


def fill(colour, alpha=1):
    """Covers a sized picture, or the enclosing `clip`."""
    _use(colour, alpha)
    context().paint()


def flat(path, colour, alpha=1):
    trace(path)
    _use(colour, alpha)
    context().fill()


def line(path, colour=INK, width=1.6, alpha=1):
    trace(path)
    _use(colour, alpha)
    context().set_line_width(width)
    context().stroke()


def piece(path, colour, depth=3, ink=INK, width=2):
    """A cut-out: an outline, a cool shade `depth` deep at the lower left, and a warm light at the top."""
    if width:
        line(path, ink, width * 2)
    if not depth:
        return flat(path, colour)
    with clip(path):
        flat(path, _tinted(colour, SHADE, 0.33))
        with at(depth * 0.6, -depth):
            trace(path)
        context().clip()
        flat(path, _tinted(colour, LIGHT, 0.45))
        with at(-depth * 0.2, depth * 0.5):
            flat(path, colour)


def cord(path, colour, width=3, ink=INK, outline=1.5):
    """An outlined line: a rope, stem or thin limb."""
    line(path, ink, width + 2 * outline)
    line(path, colour, width)


def glow(x, y, radius, colour, alpha=0.8):
    flat(oval(x, y, radius), radial(x, y, radius, (colour, 1), (colour, 0.6), (colour, 0.2), (colour, 0)), alpha)


def halo(path, colour, reach=6, alpha=0.6):
    """A soft light that spreads `reach` from a shape's edge or from a line."""
    rings = max(4, min(12, int(reach)))
    for i in range(rings):
        line(path, colour, 2 * reach * (1 - i / rings), 1 - (1 - min(alpha, 0.99)) ** (2 * (i + 1) / rings**2))


def shine(x, y, rx, ry=None, angle=-30, alpha=0.75):
    """A glossy spot."""
    with at(x, y, angle):
        flat(oval(0, 0, rx, rx * 0.55 if ry is None else ry), WHITE, alpha)


def gem(x, y, radius, colour, width=1.2):
    piece(oval(x, y, radius), colour, radius * 0.45, width=width)
    shine(x + radius * 0.25, y - radius * 0.35, radius * 0.36, alpha=0.9, angle=30)


def text_width(words, size):
    c = context()
    c.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(size)
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    c.set_font_options(options)
    return c.text_extents(words).x_advance


def text(x, y, words, size, colour=WHITE, ink=INK, width=None, align="center"):
    """Bold outlined lettering with its baseline at `y`; add 0.36 of the size to centre it there. `ink` may be None."""
    c = context()
    c.move_to(x - text_width(words, size) * {"left": 0, "center": 0.5, "right": 1}[align], y)
    c.text_path(words)
    if ink:
        _use(ink)
        c.set_line_width(size / 4.5 if width is None else width * 2)
        c.stroke_preserve()
    _use(colour)
    c.fill()
