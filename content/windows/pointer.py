"""The tutorial's pointing hand. Its fingertip touches the origin."""

from content.kit.canvas import at, glow, line, piece
from content.kit.palette import BLUE, GOLD
from content.kit.rig import P, Rig
from content.kit.shapes import box, oval

GLOVE = (
    "M-6 4C-6 -4 6 -4 6 4L6 19C8 14 16 15 16 21C18 17 25 18 25 24C28 21 34 23 33 30C33 42 31 50 25 55L0 55"
    "C-6 50 -13 42 -18 33C-21 26 -13 23 -6 33Z"
)


def hand():
    with at(angle=-18):
        piece(GLOVE, "#fffaf0", 4)
        line("M6 19L6 29M16 21L16 30M25 24L25 31", "#8d7a9c", 1.5)
        piece(box(-4, 52, 33, 11, 4), BLUE, 2.5)
        piece(oval(21, 57.5, 3), GOLD, 1, width=1)


def ripple():
    glow(0, 0, 34, "#fff2a8", 0.45)
    line(oval(0, 0, 30), "#ffb22e", 6)
    line(oval(0, 0, 30), "#fffbe0", 3)


def bake(pack):
    rig = Rig(pack, "teach")
    rig.bone("hand", hand, z=60)
    ring = rig.picture("ripple", ripple)

    tap = rig.movement("cilck", 54, loop=True)
    tap.pose(0, hand=P(6, x=9, y=13, s=1.08)).pose(12, "in", hand=P(-3, s=0.9)).pose(20, hand=P(s=0.94))
    tap.sprite(ring, 12, 40, s=(0.2, 1.3), alpha=(1, 1, 0)).sprite(ring, 22, 52, s=(0.2, 1.1), alpha=(0.8, 0.6, 0))

    drag = rig.movement("drag-l", 90, loop=True)
    drag.pose(0, hand=P(8, x=110, y=12, s=1.15, alpha=0)).pose(16, hand=P(x=100, s=0.94))
    drag.pose(58, hand=P(-10, x=-100, s=0.94)).pose(76, hand=P(-14, x=-110, y=10, s=1.1, alpha=0))
    for step, (frame, x) in enumerate(((16, 100), (31, 50), (37, 0), (44, -50))):
        drag.sprite(ring, frame, frame + 28, x=x, s=(0.2, 0.9 if step == 0 else 0.5), alpha=(1, 0))
    rig.save(loops=("cilck", "drag-l"))
