"""The jungle's parallax planes: green light, ranks of trunks, undergrowth, and leaves below and above."""

from content.kit.canvas import at, flat, glow, layer, line, linear
from content.kit.palette import WHITE
from content.kit.shapes import box, curve, polyline, rounded, taper
from content.scenery.jungle import props
from content.scenery.paint import foliage, frond, haze, mushroom, plane, puffy, spread, strewn, trunk, under, wave

MIST = "#6fd3bd"
DEPTHS = "#0c3a48"


def sky(width):
    flat(box(0, -480, width, 480), linear(0, -480, 0, 0, "#14596a", "#49b5a8", "#8fe6c8", "#2f9690"))
    glow(430, -330, 280, "#eaffc8", 0.7)


def _silhouette(x, girth, height, colour, rng):
    lean = rng.uniform(-30, 30)
    shape = taper(
        [(x, 0), (x + lean * 0.2, -height * 0.3), (x + lean, -height)], girth * 1.9, girth, girth * 0.8, girth * 0.8
    )
    for side in (-1, 1):
        y = -rng.uniform(300, 400)
        shape += taper(
            [(x + lean * 0.5, y), (x + side * 44, y - 44), (x + side * 70, y - 130)], girth * 0.5, girth * 0.2
        )
    flat(shape, colour)


def far_forest(width):
    tone = linear(0, -480, 0, -180, "#21757c", "#62c7b4")
    flat(
        rounded(30, (330, 0), (350, -330), (420, -372), (570, -364), (630, -310), (660, 0)),
        linear(0, -370, 0, -200, "#48ab9f", "#74d3bc"),
    )
    flat(box(462, -369, 62, 369, 10), linear(0, -370, 0, -180, "#c9fff0", "#a2f0e2"))
    for x, y, rng in strewn(52, 16, -360, -230, "falls"):
        line(polyline((x + 467, y), (x + 467, y + rng.uniform(20, 60))), WHITE, 1.8, 0.6)
    for x, rng in spread(width, 9, "far"):
        if not 400 < x < 580:
            _silhouette(x, rng.uniform(13, 24), 600, tone, rng)
    for x, rng in spread(width, 14, "crowns"):
        flat(puffy(x, -rng.uniform(470, 520), 74, 58, rng, 18), "#1b6772")
    for x, rng in spread(width, 14, "thicket"):
        flat(puffy(x, -rng.uniform(190, 220), 60, 42, rng, 14), "#6ccfb6")
    for x in (468, 520, 494):
        flat(puffy(x, -256, 26, 13, rng, 8), "#dffff4", 0.75)
    flat(box(0, -200, width, 200), linear(0, -200, 0, 0, "#6ccfb6", "#2f9690"))


def trunks(width):
    with haze(MIST, 0.12, 0.72, 520):
        for x, rng in spread(width, 4, "giants", 0.25):
            side = rng.choice((-1, 1))
            with at(x, -90):
                flat(taper([(0, -250), (side * 70, -290), (side * 130, -380)], 30, 10), "#2b6470")
                trunk("#2f6f78", 500, rng.uniform(44, 64), rng.uniform(-20, 20), rng.random())
                line(curve((side * 10, -380), (side * 110, -250), (side * 230, -390)), "#237068", 3.5)
                for dx in (-84, 60, 130):
                    props.vine(side * dx, -400, rng.uniform(90, 190), "#2c8f78", rng, 0)
        for x, rng in spread(width, 10, "canopy"):
            foliage(
                "#1c7468",
                ((x + 30, -640, 76), (x, -560, 76), (x + 44, -rng.uniform(480, 510), 56)),
                rng.random(),
                22,
                0,
            )
    with haze(MIST, 0.35):
        for x, rng in spread(width, 12, "shrubs"):
            foliage("#2a9482", ((x, -rng.uniform(170, 204), 50), (x + 40, -140, 54)), rng.random(), 15, 0)
        flat(box(-4, -140, width + 8, 144), linear(0, -140, 0, 0, "#25857c", "#145a64"))
    for x, y, rng in strewn(width - 40, 26, -440, -220, "motes"):
        props.spore(x + 20, y, rng.uniform(0.8, 1.8), "#d8ffb0")


def undergrowth(width):
    with haze("#3fae9e", 0.36, 0.3):
        for x, rng in spread(width, 4, "caps"):
            colour = rng.choice((props.ORCHID, "#4fd0e0", "#ff9bc0"))
            mushroom(x, -10, rng.uniform(70, 110), rng.uniform(26, 38), colour, rng.uniform(-14, 14), "#bfe0dc", True)
        for x, rng in spread(width, 9, "ferns"):
            with at(x, -24, scale=rng.uniform(0.6, 0.9)):
                rng.choice((props.fern, props.broad_leaves))()
        for x, rng in spread(width, 13, "bushes"):
            foliage("#1f8a70", ((x, -rng.uniform(14, 26), 30), (x + 38, -12, 24)), rng.random(), 11, 0.9)
        flat(under(wave(width, -18, (3, 4, 0)), width), "#17685f")


def ferns(width):
    with layer(tint=DEPTHS, share=0.35):
        for x, rng in spread(width, 5, "front"):
            with at(x, 14, scale=rng.uniform(0.85, 1.1)):
                rng.choice((props.fern, props.broad_leaves))()
    for x, rng in spread(width, 3, "lamps"):
        mushroom(x, 2, rng.uniform(24, 34), 15, rng.choice((props.AQUA, props.ORCHID)), 4, "#9fc8cc", True)


def canopy(width):
    """Only its lowest 80 points show while the hero is on the floor, so they hold little."""
    with layer(tint=DEPTHS, share=0.5):
        for x, rng in spread(width, 9, "creepers"):
            props.vine(x, -80, rng.uniform(30, 62), props.FERN, rng)
        for x, rng in spread(width, 4, "fronds"):
            frond(x, -84, 84, rng.choice((25, 155)), props.FERN, 0.2)
        flat(box(-4, -220, width + 8, 120), props.LEAVES)
        for x, rng in spread(width, 12, "boughs"):
            foliage(props.LEAVES, ((x + 40, -170, 60), (x, -rng.uniform(104, 118), 52)), rng.random(), 20)


def bake(pack):
    plane(pack, "b0301.png", sky, (800, 480), 0.5, tile="xy")
    plane(pack, "b0302.png", far_forest, (960, 600))
    plane(pack, "b0303.png", trunks, (1100, 720))
    plane(pack, "b0304.png", undergrowth, (1024, 190), 1.5)
    plane(pack, "b0321.png", ferns, (800, 84), 1.5)
    plane(pack, "b0322.png", canopy, (900, 200))
