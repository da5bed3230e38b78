"""Dresses an area's rooms: the tile sheet, the platforms, the decor and each room's scene file."""

from collections.abc import Callable
from dataclasses import dataclass
from functools import partial
from random import Random

from content.kit.canvas import at, clip
from content.kit.room import FLOOR_ROW, ROWS, STOREY_ROWS, TILE, Room, point_of, tileset, tmx
from content.kit.rules import require
from content.kit.shapes import box
from content.scenery.paint import repeat

GROUND_WIDTH = 512
GROUND_DEPTH = (ROWS - FLOOR_ROW) * TILE
STOREY = STOREY_ROWS * TILE
# Surfaces are seen a little from above: feet are at 0, and decor stands this far back.
FLOOR_BACK, PLATFORM_BACK = 13, 5

# The sheet, in tiles. Each block runs on for a tile past what is used, so filtering never shows a seam.
_PERIOD = GROUND_WIDTH // TILE
_ROWS_ABOVE = 2
_GROUND_TOP, _GROUND_ROWS = 1, _ROWS_ABOVE + ROWS - FLOOR_ROW
_LADDER_LEFT, _LADDER_COLUMNS = _PERIOD + 3, 4
_LADDER_HEAD, _LADDER_BODY, _LADDER_FOOT = 1, 3, 5
_SHEET = (_LADDER_LEFT + _LADDER_COLUMNS, _GROUND_TOP + _GROUND_ROWS + 1)

_SPRIG_SPACING = (50, 150)
_POST_INSET = 34


@dataclass(frozen=True)
class Area:
    """How an area looks. Every drawing has its origin on the surface that it forms or stands on."""

    name: str
    ground: Callable  # one GROUND_WIDTH of it
    platform: Callable  # takes its width, and starts at x = 0
    ladder: Callable  # takes its height, and has a rung in every tile
    decor: dict  # by plan letter: a drawing, or the name of an armature that plays "idle"
    sprigs: tuple  # small drawings, strewn along every surface
    post: Callable | None = None  # one STOREY of what holds a platform up


def bake_area(pack, area, plans):
    """Bakes a map and a scene file for each of {name: plan}."""
    size = tuple(side * TILE for side in _SHEET)
    sheet = pack.image(f"{area.name}_tiles.png", partial(_draw_sheet, area), size)
    tiles = pack.file(f"{area.name}_tiles.tsx", tileset(sheet, _SHEET, pack.solid_cells(sheet, TILE)))
    for room in (Room(*each) for each in plans.items()):
        layers = _ground_cells(room), _ladder_cells(room)
        pack.file(f"{room.name}.tmx", tmx((room.columns, ROWS), sheet, _SHEET, room.logic, *layers, shared=tiles))
        pack.json(f"{room.name}.json", {"type": "node", "children": list(_scene(pack, area, room))})


def sprite(pack, name, draw, position, **members):
    """A scene node with the drawing's origin at `position`. The picture is baked when it is first used."""
    if name not in pack:
        pack.image(name, draw)
    return {"type": "sprite", "image": name, "anchor": pack.anchor_of(name), "position": position, **members}


def animated(name, position, **members):
    return {"type": "armature", "armature": name, "movement": "idle", "position": position, **members}


def _draw_sheet(area):
    with clip(box(0, _GROUND_TOP * TILE, (_PERIOD + 2) * TILE, (_GROUND_ROWS + 1) * TILE)):
        with at(TILE, (_GROUND_TOP + _ROWS_ABOVE) * TILE):
            repeat(GROUND_WIDTH, area.ground)
    with at((_LADDER_LEFT + _LADDER_COLUMNS / 2) * TILE, (_LADDER_FOOT + 1) * TILE):
        area.ladder((_LADDER_FOOT - _LADDER_HEAD) * TILE)


def _ground_cells(room):
    top = FLOOR_ROW - _ROWS_ABOVE
    return {(x, y): (1 + x % _PERIOD, _GROUND_TOP + y - top) for x in range(room.columns) for y in range(top, ROWS)}


def _ladder_cells(room):
    cells = {}
    for ladder in room.ladders:
        ends = {ladder.top - 1: _LADDER_HEAD, ladder.top: _LADDER_HEAD + 1, ladder.foot - 1: _LADDER_FOOT}
        for row in range(ladder.top - 1, ladder.foot):
            for i in range(_LADDER_COLUMNS):
                cells[ladder.column - _LADDER_COLUMNS // 2 + i, row] = (_LADDER_LEFT + i, ends.get(row, _LADDER_BODY))
    return cells


def _standing(column, row):
    x, y = point_of(column, row)
    return x, y + (FLOOR_BACK if row == FLOOR_ROW else PLATFORM_BACK)


def _scene(pack, area, room):
    """The scene's nodes, from the back."""
    rng = Random(room.name)

    def drawn(draw, position, **members):
        return sprite(pack, f"{area.name}_{draw.__name__}.png", draw, position, **members)

    # Capitals are the tall pieces, which go behind the rest.
    for letter, column, row in sorted(room.decor, key=lambda each: each[0].islower()):
        require(letter in area.decor, room.name, f"{letter!r} is a piece of the area's decor")
        look, size = area.decor[letter], rng.uniform(0.88, 1)
        place = animated if isinstance(look, str) else drawn
        yield place(look, _standing(column, row), scale=[size * rng.choice((-1, 1)), size])

    for platform in room.platforms if area.post else ():
        left, right = platform.columns.start * TILE + _POST_INSET, platform.columns.stop * TILE - _POST_INSET
        for x in (left, right):
            for row in range(platform.row + STOREY_ROWS, FLOOR_ROW + 1, STOREY_ROWS):
                yield drawn(area.post, (x, point_of(0, row)[1]))
                if (x // TILE, row) in room.logic:
                    break

    for row, columns in [(FLOOR_ROW, range(room.columns)), *((each.row, each.columns) for each in room.platforms)]:
        (x, y), end = _standing(columns.start + 1, row), (columns.stop - 1) * TILE
        while (x := x + rng.randint(*_SPRIG_SPACING)) < end:
            yield drawn(rng.choice(area.sprigs), (x, y), scale=rng.uniform(0.75, 1))

    for platform in room.platforms:
        width = len(platform.columns) * TILE
        name, corner = f"{area.name}_platform{width}", point_of(platform.columns.start, platform.row)
        with pack.page(name):
            yield sprite(pack, f"{name}.png", partial(area.platform, width), corner)
