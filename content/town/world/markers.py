"""The flags and stars on an area's picture, and the clouds through which the map zooms."""

from functools import partial
from random import Random

from content.kit import glyphs
from content.kit.canvas import at, cord, fill, flat, gem, glow, layer, line, piece, radial
from content.kit.palette import BLUE, GOLD, GREEN, INK, PURPLE, RED, WHITE, WOOD
from content.kit.rig import Rig
from content.kit.shapes import box, oval
from content.town import icons

CLOTH_FRAMES = 4
# Each kind of flag with its colour, its emblem and the emblem's scale.
FLAGS = {
    "flag-normal": (BLUE, glyphs.swords, 0.55),
    "flag-boss": (RED, icons.challenge, 0.46),
    "flag-special1": (GREEN, glyphs.gift, 0.55),
    "flag-special2": (PURPLE, glyphs.diamond, 0.55),
}
CLOUD_SIZE = (320, 140)
CLOUD_PUFFS = 9
CLOUD_BELLY = "#cfe3f7"
CLOUDS = ((-300, -150), (20, -190), (310, -130), (-340, 40), (-60, -20), (330, 50), (-230, 220), (60, 170), (320, 250))


def pole():
    glow(0, 0, 36, "#fff2a8", 0.5)
    piece(oval(0, 12, 25, 11), "#b9a8c8", 3, width=1.6)
    piece(oval(0, 8, 22, 8.5), "#fff0d0", 2, width=1.2)
    cord("M-10 8L-10 -52", WOOD, 3.6)
    gem(-10, -56, 4.6, GOLD, 1.5)


def cloth(colour, emblem, scale, frame):
    a, b = ((-6, 6), (0, 3), (6, -6), (0, -3))[frame]
    outline = f"M0 0C14 {a} 28 {b} 46 {-b / 2}L39 {16 - b / 3}L46 {32 - b / 2}C28 {32 + b} 14 {32 + a} 0 32Z"
    piece(outline, colour, 3, width=1.7)
    line("M2.5 2L2.5 30", GOLD, 2.4)
    with at(21, 16 + (a + b) / 3, (b - a) / 2, scale):
        emblem()


def stars(count):
    flat(box(-32, -10, 64, 21, 10), INK, 0.6)
    for index in range(3):
        with at(19 * (index - 1), 0, scale=0.52):
            glyphs.GLYPHS["star" if index < count else "star_empty"]()


def flags(pack):
    rig = Rig(pack, "flag")
    rig.bone("pole", pole, additive=False, hidden=True)
    cloths = {
        f"{name}{frame}": partial(cloth, *look, frame) for name, look in FLAGS.items() for frame in range(CLOTH_FRAMES)
    }
    rig.bone("cloth", cloths, (-8, -50), "pole", additive=False, hidden=True)
    rig.bone("stars", [partial(stars, count) for count in range(4)], (0, 32), additive=False, hidden=True)
    for name in FLAGS:
        waving = rig.movement(name, 10 * CLOTH_FRAMES, loop=True).show("pole").wave("cloth", sx=0.04)
        waving.track("cloth", image=[(10 * frame, f"{name}{frame}") for frame in range(CLOTH_FRAMES)])
    for count in range(4):
        rig.movement(f"star{count}", 16).show("stars", image=count).track("stars", s=[(0, 0), (16, 1, "back")])
    rig.save(loops=FLAGS)


def _puff(x, y, radius, colour):
    flat(oval(x, y, radius), radial(x, y, radius, (colour, 1), (colour, 0.9, 0.45), (colour, 0)))


def mist(seed):
    """A cloud of soft puffs that fades out all round, well inside its picture: the map is seen through its edges."""
    rng = Random(seed)
    puffs = []
    for index in range(CLOUD_PUFFS):
        across = index / (CLOUD_PUFFS - 1) - 0.5
        radius = (12 + 30 * (1 - 1.6 * abs(across))) * rng.uniform(0.85, 1.1) + 12
        puffs.append((210 * across + rng.uniform(-6, 6), 10 - radius * 0.4 + rng.uniform(-4, 4), radius))
    with layer(0.95):
        for x, y, radius in puffs:
            _puff(x, y + 8, radius, CLOUD_BELLY)
        for x, y, radius in puffs:
            _puff(x + 3, y - 5, radius * 0.82, WHITE)


def clouds(pack):
    rig = Rig(pack, "mapcloud", density=1.25)
    shapes = [rig.picture(f"cloud{seed}", partial(mist, seed), size=CLOUD_SIZE, centred=True) for seed in range(3)]
    for index, place in enumerate(CLOUDS):
        rig.bone(f"cloud{index}", shapes[index % 3], place, s=1.5)
    parting, diving = rig.movement("cloud1", 50), rig.movement("cloud2", 50)
    for index, (x, y) in enumerate(CLOUDS):
        bone, side = f"cloud{index}", 1 if x > 0 else -1
        parting.track(bone, x=[(0, 0), (50, side * 330, "out")], alpha=[(0, 0), (5, 1), (20, 0.9), (50, 0)])
        diving.track(bone, x=[(0, -x * 0.3), (50, x * 0.9, "in")], y=[(0, -y * 0.3), (50, y * 0.9, "in")])
        diving.track(bone, s=[(0, 0.5), (50, 1.7, "in")], alpha=[(0, 0), (18, 0.95), (30, 0.8), (50, 0)])
    rig.save(loops=())


def bake(pack):
    flags(pack)
    clouds(pack)
    pack.image("u0120.png", partial(fill, "#000000", 0), (84, 112), 0.25)
