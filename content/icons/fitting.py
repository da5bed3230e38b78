"""Brings a drawing of any size into an icon."""

from functools import cache

import numpy as np

from content.kit.canvas import at
from content.pipeline.pixels import render_trimmed

REACH = 256
SOLID = 200  # Glows are fainter than this, and may spill over.


@cache
def _solid_bounds(draw, angle):
    def turned():
        with at(angle=angle):
            draw()

    pixels, (x, y) = render_trimmed(turned, 1, REACH)
    rows, columns = np.nonzero(pixels[..., 3] > SOLID)
    return columns.min() - x, rows.min() - y, columns.max() + 1 - x, rows.max() + 1 - y


def fitted(draw, side, angle=0):
    """Draws `draw`, turned by `angle`, as large as fits in a square about the origin."""
    left, top, right, bottom = map(float, _solid_bounds(draw, angle))
    with at(scale=side / max(right - left, bottom - top)), at(-(left + right) / 2, -(top + bottom) / 2, angle):
        draw()
