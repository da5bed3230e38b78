"""What a content module bakes into."""

import hashlib
import json
from contextlib import contextmanager

import numpy as np

from content.kit.rules import require
from content.pipeline import atlas, pixels

DENSITY = 2


def _tidy(value):
    """Rounds away float noise, which would only bloat the files."""
    if isinstance(value, float):
        return int(value) if value.is_integer() else round(value, 4)
    if isinstance(value, dict):
        return {key: _tidy(each) for key, each in value.items()}
    if isinstance(value, (list, tuple)):
        return [_tidy(each) for each in value]
    return value


def encode_json(data):
    return json.dumps(_tidy(data), ensure_ascii=False, separators=(",", ":"), allow_nan=False).encode()


class Pack:
    """Collects one module's pictures and files. Its pictures share atlas pages."""

    def __init__(self, module):
        self.module = module
        self._files = {}
        self._pictures = {}
        self._groups = {}
        self._group = module
        self._side_by_side = set()

    def __contains__(self, name):
        return name in self._files or name in self._pictures

    def image(self, name, draw, size=None, density=DENSITY, pivot=None, tile="", centred=False):
        """Bakes what `draw()` draws, and returns `name`.

        Without `size` the picture is trimmed to the drawing and held at the drawing's origin. With `size` (points) the
        origin is the top left corner, or the middle if `centred`, and the picture is held at its middle. `pivot` is
        another place to hold it, in the drawing's coordinates. `tile` ("x", "y" or "xy") names the axes along which it
        must join a neighbour without a seam.
        """
        self._claim(name)
        if size:
            origin = (size[0] / 2, size[1] / 2) if centred else (0, 0)
            picture = pixels.render_sized(draw, size, density, origin)
        else:
            picture, corner = pixels.render_trimmed(draw, density, atlas.LARGEST_SIDE)
            origin, pivot = (corner[0] / density, corner[1] / density), pivot or (0, 0)
        height, width, _ = picture.shape
        require(max(width, height) + 2 * pixels.BORDER <= atlas.LARGEST_SIDE, name, "a picture fits on an atlas page")

        entry = {"density": density}
        if pivot:
            entry["pivot"] = [origin[0] + pivot[0], height / density - origin[1] - pivot[1]]
        picture = pixels.with_border(picture, "xy" if tile is True else tile or "")
        # Equal pictures are stored once, however many names they have.
        key = (picture.shape, hashlib.sha1(picture.tobytes()).digest())
        self._groups.setdefault(self._group, {})[key] = picture
        self._pictures[name] = (self._group, key, entry)
        return name

    def size_of(self, name):
        """The size in points of a picture that this module has baked."""
        _, (shape, _), entry = self._pictures[name]
        return tuple((side - 2 * pixels.BORDER) / entry["density"] for side in (shape[1], shape[0]))

    def solid_cells(self, name, cell):
        """The cells, `cell` points square, of a picture that this module has baked whose every pixel is opaque, as
        (column, row) from its top left."""
        group, key, entry = self._pictures[name]
        side = round(cell * entry["density"])
        alpha = self._groups[group][key][pixels.BORDER : -pixels.BORDER, pixels.BORDER : -pixels.BORDER, 3]
        rows, columns = alpha.shape[0] // side, alpha.shape[1] // side
        cells = alpha[: rows * side, : columns * side].reshape(rows, side, columns, side).min(axis=(1, 3)) == 255
        return {(int(column), int(row)) for row, column in zip(*np.nonzero(cells))}

    def anchor_of(self, name):
        """The picture's pivot as fractions of its size, which is how a scene file holds it."""
        pivot, size = self._pictures[name][2].get("pivot"), self.size_of(name)
        return [pivot[0] / size[0], pivot[1] / size[1]] if pivot else [0.5, 0.5]

    @contextmanager
    def page(self, name, side_by_side=False):
        """Pictures baked inside get pages of their own, and so take memory only when one of them is shown.

        Pages decoded `side_by_side`, each on a thread of its own, are ready when the slowest of them is: they are
        kept to about the size of their largest picture, below which none could be ready sooner. Each is decoded at the
        scale that they would be as one page, so that a picture looks the same whichever it lies on.
        """
        outer, self._group = self._group, f"{self.module}.{name}"
        if side_by_side:
            self._side_by_side.add(self._group)
        yield
        self._group = outer

    def json(self, name, data):
        return self.file(name, encode_json(data))

    def file(self, name, data):
        """Bakes bytes or text as they are."""
        self._claim(name)
        self._files[name] = data.encode() if isinstance(data, str) else bytes(data)
        return name

    def _claim(self, name):
        require(name not in self, name, "a name is baked once")

    def finish(self):
        """Returns every file by name, and the atlas index of the pages among them."""
        files, pages = dict(self._files), []
        for group, pictures in self._groups.items():
            sizes = {key: (picture.shape[1], picture.shape[0]) for key, picture in pictures.items()}
            side_by_side = group in self._side_by_side
            most = max(w * h for w, h in sizes.values()) if side_by_side else None
            densities = sorted({entry["density"] for owner, _, entry in self._pictures.values() if owner == group})
            for number, ((width, height), places) in enumerate(atlas.arrange(sizes, most)):
                sheet = np.zeros((height, width, 4), np.uint8)
                rects = {}
                for key, (x, y) in places.items():
                    w, h = sizes[key]
                    sheet[y : y + h, x : x + w] = pictures[key]
                    rects[key] = [x + pixels.BORDER, y + pixels.BORDER, w - 2 * pixels.BORDER, h - 2 * pixels.BORDER]
                covered = {key: pixels.coverage(sheet, rect) for key, rect in rects.items()}
                images = {
                    name: {"rect": rects[key], **entry, **({"coverage": covered[key]} if covered[key] else {})}
                    for name, (owner, key, entry) in self._pictures.items()
                    if owner == group and key in rects
                }
                pages.append({"file": f"pages/{group}_{number}.png", "images": images})
                if side_by_side:
                    pages[-1]["densities"] = densities
                files[pages[-1]["file"]] = pixels.encode_png(sheet)
        return files, pages
