"""The four treasure chests. A room shows them at half size, the victory screen larger."""

from functools import partial
from typing import NamedTuple

from content.kit import effects
from content.kit.canvas import at, clip, flat, gem, glow, line, linear, piece, radial, shine
from content.kit.palette import GOLD, INK, IRON, RED, STEEL, THUNDER, WHITE, light, shade
from content.kit.rig import HIDDEN, P, Rig
from content.kit.shapes import box, diamond, leaf, oval, polar, polygon, rounded, star

ROOM_SCALE = 0.5
RIM = -52
BASE = rounded(7, (-58, RIM), (58, RIM), (53, -2), (-53, -2))
LID = "M-60 -52C-64 -84 -46 -98 -30 -98L30 -98C46 -98 64 -84 60 -52Z"


class Chest(NamedTuple):
    rank: int
    size: float
    panel: str
    metal: str
    jewel: str


CHESTS = {
    "box3_w": Chest(0, 1, "#b9743a", IRON, THUNDER),
    "box2_s": Chest(1, 1.25, "#4f74c0", STEEL, "#8fd0ff"),
    "box1_g": Chest(2, 1.3, "#d03c48", GOLD, "#5fe08a"),
    "box0_d": Chest(3, 1.35, "#6a48c0", "#a8f0ff", "#ff8fe0"),
}


def _banded(chest, shape, top, bottom):
    piece(shape, chest.panel, 7, width=3)
    with clip(shape):
        for y in range(top + 16, bottom - 4, 15):
            line(f"M-64 {y}L64 {y}", shade(chest.panel, 0.45), 1.8)
        for x in (-46, 32):
            piece(box(x, top - 6, 14, bottom - top + 12), chest.metal, 3, width=1.8)
            for y in range(top + 14, bottom - 4, 20):
                piece(oval(x + 7, y, 2.2), light(chest.metal), 0, shade(chest.metal, 0.6), 0.7)


def draw_base(chest):
    for flip in (False, True) if chest.rank > 1 else ():
        with at(flip=flip):
            for angle, length in ((-8, 26), (-32, 32), (-56, 30))[: chest.rank]:
                piece(leaf(54, -34, length, 14, angle), chest.metal, 2.5, width=2.2)
    _banded(chest, BASE, RIM, 0)
    for x in (-58, 34):
        piece(box(x, -12, 24, 11, 4), chest.metal, 2.5, width=2.2)
    piece(box(-62, RIM - 2, 124, 10, 4), chest.metal, 3, width=2.4)


def draw_lid(chest):
    if chest.rank == 2:
        piece(
            polygon((-17, -96), (-22, -116), (-9, -108), (0, -122), (9, -108), (22, -116), (17, -96)),
            GOLD,
            3,
            width=2.4,
        )
        gem(0, -105, 3.5, RED)
    if chest.rank == 3:
        for x, y, size in ((-22, -102, 0.65), (22, -102, 0.65), (0, -108, 1)):
            piece(diamond(x, y, 13 * size, 20 * size), chest.metal, 4, width=2.2)
            flat(polygon((x, y - 18 * size), (x + 10 * size, y), (x, y)), WHITE, 0.8)
    _banded(chest, LID, -98, RIM)
    shine(12, -89, 14, 2.6, 0, 0.45)
    piece(box(-63, RIM - 9, 126, 10, 4), chest.metal, 3, width=2.4)
    plate = (
        star(0, -50, 22, 16, 8)
        if chest.rank > 1
        else rounded(6, (-14, -66), (14, -66), (14, -42), (0, -32), (-14, -42))
    )
    piece(plate, chest.metal if chest.rank else GOLD, 3, width=2.2)
    if chest.rank:
        gem(0, -51, 7 + chest.rank, chest.jewel, 1.6)
    else:
        flat(oval(0, -54, 4) + polygon((-2, -53), (2, -53), (3.4, -42), (-3.4, -42)), INK)


def draw_open_lid(chest):
    piece(rounded(12, (-56, RIM), (-63, -116), (63, -116), (56, RIM)), chest.metal, 4, width=3)
    piece(rounded(7, (-47, RIM), (-53, -106), (53, -106), (47, RIM)), shade(chest.panel, 0.5), 0, width=1.6)
    glow(0, RIM - 8, 62, THUNDER, 0.9)
    for x, y in ((-36, 3), (36, 3), (-20, -3), (19, -4), (0, -8), (-8, 2), (10, 3)):
        piece(oval(x, RIM - 5 + y, 12, 8), GOLD, 2.5, width=1.5)


def draw_rays(colour):
    rays = "".join(polygon((0, 0), polar(80, angle - 8), polar(80, angle + 8)) for angle in range(0, 360, 30))
    flat(rays, radial(0, 0, 80, (WHITE, 1), (colour, 0.9), (colour, 0)))
    glow(0, 0, 56, colour, 0.8)


def add_lottery_movements(rig):
    """The lottery borrows the wooden chest for two effects round a prize's frame."""
    rays = rig.picture("rays", partial(draw_rays, GOLD))
    backlight = rig.movement("backlight", 120, loop=True).hold(root=P(alpha=0))
    backlight.sprite(rays, 0, 120, "linear", r=(0, 60)).sprite(rays, 0, 120, "linear", r=(15, -45), s=0.8)
    appear = rig.movement("iconappear", 20).hold(shadow=P(image=HIDDEN))
    appear.pose(0, root=P(y=8, s=0.1)).pose(7, "back", root=P(y=22, s=0.42)).pose(11, root=P(y=22, s=0.42))
    appear.pose(15, root=P(y=28, s=0.55, alpha=0))
    effects.burst(appear, 10, 0, 0, GOLD, 52, 10)
    effects.glints(appear, 9, 0, 0, THUNDER, 6, 52, 11)


def bake_chest(pack, name, chest):
    rig = Rig(pack, name, in_place=True, density=2 * chest.size)
    rig.bone("root", s=chest.size)
    rig.bone("shadow", lambda: flat(oval(0, 0, 68, 8), INK, 0.25), parent="root")
    rig.bone("body", parent="root")
    rig.bone("inside", partial(draw_open_lid, chest), (0, RIM), "body", hidden=True)
    rig.bone("base", partial(draw_base, chest), parent="body")
    rig.bone("lid", partial(draw_lid, chest), (0, RIM), "body")
    # The game does not scale this box with the drawing.
    rig.body_box("block", 124 * chest.size * ROOM_SCALE, 100 * chest.size * ROOM_SCALE)

    stand = rig.movement("stand", 120, loop=True).pose(84).pose(90, body=P(squash=1.06))
    stand.pose(97, "out", body=P(-3, y=-6, squash=0.96), lid=P(y=-4)).pose(104, "in", body=P(2, squash=1.04)).pose(112)
    spark = effects.picture(stand, effects.draw_spark, chest.jewel, 16)
    for frame, x, y in ((10, 38, -88), (50, -44, -34), (78, 8, -58))[: chest.rank + 1]:
        stand.sprite(spark, frame, frame + 26, parent="root", x=x, y=y, s=(0, 1.1, 0), r=(0, 90))

    opening = rig.movement("box", 48).pose(4, body=-6).pose(8, body=6).pose(14, "out", body=P(squash=1.2))
    opening.pose(20, "out", body=P(y=-18, squash=0.88)).pose(28, "in", body=P(squash=1.1)).pose(36, "back")
    opening.track("lid", image=[(0, 0), (18, HIDDEN)], y=[(14, 0), (18, -16)])
    opening.show("inside", 18).track("inside", sy=[(18, 0.6), (26, 1, "back")])
    rays = rig.picture("rays", partial(draw_rays, GOLD))
    opening.sprite(rays, 17, 48, parent="root", z=-1, y=-70, s=(0.5, 1.7), r=(0, 40), alpha=(1, 1, 0))
    effects.glints(opening, 18, 0, -66, chest.jewel, 8, 110, 28, fan=(200, 340), parent="root", size=1.4)

    if chest.rank == 0:
        add_lottery_movements(rig)
    rig.save(loops=("stand", "backlight"))


def bake(pack):
    for name, chest in CHESTS.items():
        bake_chest(pack, name, chest)
