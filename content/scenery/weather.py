"""Rain, sand, fog, dust, sunbeams and fireflies."""

from functools import partial

from content.kit.canvas import at, flat, glow, layer, line, linear, radial
from content.kit.palette import WHITE
from content.kit.rig import Rig
from content.kit.shapes import box, leaf, oval, polar, polygon, polyline
from content.scenery.paint import strewn

WINDOW = (800, 480)
SAND = "#f0c078"


def raindrop():
    """Falls along +x."""
    line(polyline((-22, 0), (22, 0)), linear(-22, 0, 22, 0, ("#dff2ff", 0.2), WHITE), 1.8)


def _veil(x, y, rx, ry, colour, alpha):
    with at(x, y, scale=(rx / ry, 1)):
        glow(0, 0, ry, colour, alpha)


def sandstorm():
    """Sheets follow one another a window apart, so each thins out towards its ends."""
    clear, solid = (WHITE, 0), (WHITE, 1)
    with layer(mask=linear(-520, 0, 520, 0, clear, solid, solid, solid, clear)):
        flat(box(-520, -270, 1040, 540), SAND, 0.14)
        for x, y, rng in strewn(900, 16, -250, 250, "gusts"):
            _veil(
                x - 450, y, rng.uniform(180, 320), rng.uniform(16, 40), rng.choice((SAND, "#d9985a", "#ffe9b8")), 0.45
            )
        for x, y, rng in strewn(1000, 150, -270, 270, "grains"):
            flat(leaf(x - 500, y, rng.uniform(20, 110), 2, 0), rng.choice(("#fff3d0", "#b9783f")), 0.7)


def bank(colour, alpha, seed):
    for x, y, rng in strewn(300, 7, 56, 84, seed):
        _veil(x + 130, y, rng.uniform(90, 125), rng.uniform(30, 52), colour, alpha)


def dust():
    with at(0, 0, scale=0.75):
        bank("#f7dca8", 0.36, "dust")
    for x, y, rng in strewn(320, 30, 36, 84, "specks"):
        flat(oval(x + 50, y, rng.uniform(0.7, 1.6)), "#b9783f", 0.5)


def sunbeams(source, angles, colour, alpha):
    with layer(alpha, mask=radial(*source, 620, (WHITE, 1), (WHITE, 0.55), (WHITE, 0))):
        for angle, spread in angles:
            for share in (1, 0.75, 0.5, 0.25):
                flat(
                    polygon(source, *(polar(900, angle + side * spread * share, *source) for side in (-1, 1))),
                    colour,
                    0.3,
                )


def _firefly_light(colour, radius):
    glow(0, 0, radius * 5, colour, 0.7)
    flat(oval(0, 0, radius), "#fffde0")


def _fireflies(pack):
    """Heavier weather adds the lower numbers, which are brighter."""
    rig = Rig(pack, "b0312")
    looks = {"4": ("#b8ff8a", 1.2), "3": ("#8affe0", 1.5), "2": ("#ffe98a", 1.8), "1": ("#e8ff9a", 2.3)}
    rig.bone("light", {name: partial(_firefly_light, *look) for name, look in looks.items()})
    for i, name in enumerate(looks):
        flight = rig.movement(name, 150 + 20 * i, loop=True).hold(light=name)
        flight.wave("light", x=9).wave("light", 2, y=6).wave("light", 3, i / 4, s=0.3)
    rig.save(loops=looks)


def bake(pack):
    pack.image("rain.png", raindrop, (48, 4), centred=True)
    _fireflies(pack)
    with pack.page("plains"):
        for name in ("b0111.png", "b0112.png"):
            pack.image(name, partial(bank, WHITE, 0.17, name), (560, 140), 0.5)
        beams = partial(sunbeams, (610, 50), ((100, 3), (119, 5), (140, 3), (156, 4), (76, 4)), "#fff8c8", 0.26)
        pack.image("b0113.png", beams, WINDOW, 0.5, tile="xy")
    with pack.page("desert"):
        pack.image("shali.png", sandstorm, (1040, 540), 0.75, centred=True)
        pack.image("b0211.png", dust, (420, 104), 1)
    with pack.page("jungle"):
        beams = partial(sunbeams, (620, -190), ((98, 2), (110, 3), (122, 1.6), (132, 2.6)), "#eaffb8", 0.6)
        pack.image("b0311.png", beams, WINDOW, 0.5, tile="xy")
