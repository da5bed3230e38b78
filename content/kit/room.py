"""Rooms written as text, checked against what the game demands of a map, and turned into TMX.

A plan is a side view with one character for every two tile columns. Its lines come in pairs, top storey first: what
stands or flies in the storey, then the surface beneath it. The last pair is the floor.

    surface   # ground   = platform   m walkers appear   $ treasure box   E exit   1 2 3 the two ends of a ladder
    above it  ^ fliers appear   a letter: that piece of the area's decor
"""

import base64
import re
import struct
import zlib
from dataclasses import dataclass
from textwrap import dedent

from content.kit.rules import require

TILE = 16
_TILE_SIZE = f'tilewidth="{TILE}" tileheight="{TILE}"'
ROWS = 60
FLOOR_ROW = 50
COLUMNS_PER_MARK = 2
# A falling actor looks ten rows up for a surface, and would be pulled onto a platform any nearer.
STOREY_ROWS = 11
FLIER_ROWS = 4
LADDERS = "123"

KINDS = (
    *("ground", "platform"),
    *(f"ladder{end}{number}" for end in ("up", "down") for number in LADDERS),
    *("mapbox", "mapexit", "mapland", "mapair"),
)
_SURFACE_MARKS = {"#": "ground", "=": "platform", "m": "mapland", "$": "mapbox", "E": "mapexit"}

_MINING_ROOM = "map0501"
_BOSS_ROOMS = r"map0[1-4]07|map0603"
_BOSS_COLUMNS = 100
# A run that ends at the dragon is shown at a zoom of 0.6 throughout.
_NARROWEST_COLUMNS = 84
_ORES = 6
_RAT_COLUMNS = 7


@dataclass(frozen=True)
class Platform:
    row: int
    columns: range


@dataclass(frozen=True)
class Ladder:
    column: int
    top: int
    foot: int


def point_of(column, row):
    """The top left corner of a tile, where the game stands whatever the tile marks."""
    return column * TILE, (ROWS - row) * TILE


class Room:
    """One plan, read and checked."""

    def __init__(self, name, plan):
        self.name = name
        self.platforms, self.ladders, self.decor = [], [], []
        lines = dedent(plan).rstrip().lstrip("\n").split("\n")
        self._require(re.fullmatch(r"map\d{4}", name), 'a map is named "mapAABB"')
        self._require(len(lines) % 2 == 0, "a plan has two lines for each storey")
        self.columns = len(lines[-1]) * COLUMNS_PER_MARK
        self._require(max(map(len, lines)) == len(lines[-1]) and " " not in lines[-1], "the floor spans the room")

        self.logic = {(x, y): "ground" for x in range(self.columns) for y in range(FLOOR_ROW, ROWS)}
        ladder_ends = {}
        for storey, (above, surface) in enumerate(reversed(list(zip(lines[::2], lines[1::2])))):
            row = FLOOR_ROW - storey * STOREY_ROWS
            self._read_surface(surface, row, ladder_ends)
            self._read_above(above, row)
        self._join_ladders(ladder_ends)
        self._check()

    def tiles_of(self, kind):
        return sorted(tile for tile, each in self.logic.items() if each == kind)

    def _require(self, condition, rule):
        require(condition, self.name, rule)

    def _read_surface(self, line, row, ladder_ends):
        for run in re.finditer(r"\S+", line if row != FLOOR_ROW else ""):
            platform = Platform(row, range(run.start() * COLUMNS_PER_MARK, run.end() * COLUMNS_PER_MARK))
            self.platforms.append(platform)
            self.logic.update({(column, row): "platform" for column in platform.columns})
        for column, mark in _marks(line):
            self._require(mark in _SURFACE_MARKS or mark in LADDERS, f"{mark!r} is a surface mark")
            self._require(mark != ("=" if row == FLOOR_ROW else "#"), "the floor is ground, and nothing else is")
            if mark in LADDERS:
                ladder_ends.setdefault(mark, []).append((column, row))
            else:
                self.logic[column, row] = _SURFACE_MARKS[mark]

    def _read_above(self, line, row):
        for column, mark in _marks(line):
            self._require((column, row) in self.logic, f"{mark!r} has a surface beneath it")
            if mark == "^":
                self._require(row == FLOOR_ROW, "fliers appear within reach of the floor")
                self.logic[column, row - FLIER_ROWS] = "mapair"
            else:
                self.decor.append((mark, column, row))

    def _join_ladders(self, ends):
        self._require(LADDERS.startswith("".join(sorted(ends))), "ladders are numbered from 1, without gaps")
        for number, tiles in sorted(ends.items()):
            self._require(len(tiles) == 2 and tiles[0][0] == tiles[1][0], f"ladder {number} has two ends in one column")
            foot, top = tiles
            self.logic[foot], self.logic[top] = f"ladderdown{number}", f"ladderup{number}"
            self.ladders.append(Ladder(foot[0], top[1], foot[1]))

    def _check(self):
        self._require(self.columns >= _NARROWEST_COLUMNS, "a map fills the window")
        self._require(len(self.tiles_of("mapbox")) <= 1, "a room has at most one box")
        self._check_reach()
        if self.name == _MINING_ROOM:
            land = self.tiles_of("mapland")
            self._require(len(land) >= _ORES, "mining needs six land tiles")
            self._require(all((x + _RAT_COLUMNS, y) in self.logic for x, y in land), "a rat has floor beside its ore")
            return
        self._require([row for _, row in self.tiles_of("mapexit")] == [FLOOR_ROW], "a room has one exit, on the floor")
        self._require(self.tiles_of("mapland") and self.tiles_of("mapair"), "a room has land and air tiles")
        if re.fullmatch(_BOSS_ROOMS, self.name):
            self._require(self.columns == _BOSS_COLUMNS and not self.platforms, "a boss room is flat and 100 wide")

    def _check_reach(self):
        """Button mode has no jump, so ladders alone must lead to every platform."""
        reached = [Platform(FLOOR_ROW, range(self.columns))]
        for platform in self.platforms:
            feet = [(each.column, each.foot) for each in self.ladders if _holds(platform, each.column, each.top)]
            self._require(any(_holds(each, *foot) for each in reached for foot in feet), "a platform has a ladder")
            reached.append(platform)


def _holds(platform, column, row):
    return row == platform.row and column in platform.columns


def _marks(line):
    return [(i * COLUMNS_PER_MARK + 1, mark) for i, mark in enumerate(line) if mark != " "]


def tileset(sheet, sheet_size, solid=()):
    """A tileset file of `sheet`, for maps to share. The cells in `solid` are opaque throughout, so that the game need
    not draw what lies behind them."""
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + _tileset(sheet, sheet_size, solid, "")


def tmx(size, sheet, sheet_size, logic, base=None, ladder=None, shared=None):
    """A map of `size` tiles. By (column, row), `logic` gives kinds; `base` and `ladder` give cells of `sheet`. The map
    holds its tileset, or refers to the `shared` file that `tileset` wrote.

    The logic tiles are the first cells of the sheet's top row, which must be clear.
    """
    layers = {"base": base or {}, "ladder": ladder or {}}
    layers["block"] = {tile: (KINDS.index(kind), 0) for tile, kind in logic.items()}
    held = (
        f' <tileset firstgid="1" source="{shared}"/>\n' if shared else _tileset(sheet, sheet_size, (), ' firstgid="1"')
    )
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<map version="1.0" orientation="orthogonal" width="{size[0]}" height="{size[1]}" {_TILE_SIZE}>\n'
        + held
        + "".join(_layer(name, cells, size, sheet_size[0]) for name, cells in layers.items())
        + "</map>\n"
    )


def _tileset(sheet, sheet_size, solid, first):
    across, down = sheet_size
    marks = {i: [kind] for i, kind in enumerate(KINDS)}
    for x, y in sorted(solid, key=lambda cell: (cell[1], cell[0])):
        marks.setdefault(y * across + x, []).append("opaque")
    tiles = "".join(
        f'  <tile id="{i}"><properties>'
        + "".join(f'<property name="{name}" value="1"/>' for name in names)
        + "</properties></tile>\n"
        for i, names in marks.items()
    )
    return (
        f' <tileset{first} name="{sheet}" {_TILE_SIZE} tilecount="{across * down}" columns="{across}">\n'
        f'  <image source="{sheet}" width="{across * TILE}" height="{down * TILE}"/>\n{tiles} </tileset>\n'
    )


def _layer(name, cells, size, across):
    ids = [0] * (size[0] * size[1])
    for (column, row), (x, y) in cells.items():
        ids[row * size[0] + column] = 1 + y * across + x
    data = base64.b64encode(zlib.compress(struct.pack(f"<{len(ids)}I", *ids))).decode()
    return (
        f' <layer name="{name}" width="{size[0]}" height="{size[1]}">\n'
        f'  <data encoding="base64" compression="zlib">{data}</data>\n </layer>\n'
    )
