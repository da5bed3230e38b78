"""The mine's parallax planes: a lit cavern, its pillars, a railway across it, and rock below and above.

They are tall and wide, because the dragon's rooms are seen from far away.
"""

from content.kit.canvas import at, flat, glow, layer, line, linear
from content.kit.shapes import box, polyline, taper, twinkle
from content.scenery.mine import props
from content.scenery.paint import boulder, crystals, haze, lantern, plane, spread, strewn, under, wave

MIST = "#6a62c0"
DEPTHS = "#160f36"


def sky(width):
    flat(box(0, -480, width, 480), linear(0, -480, 0, 0, "#241a55", "#4a3c98", "#6f74cc", "#3a3084"))
    glow(400, -250, 300, "#7fe0ff", 0.45)


def cavern(width):
    tone = linear(0, -620, 0, -180, "#2b2062", "#4a3f9a", "#6668c2")
    for x, rng in spread(width, 5, "pillars"):
        girth = rng.uniform(26, 52)
        spine = [(x, 0), (x + rng.uniform(-14, 14), -340), (x, -810)]
        flat(taper(spine, girth * 4, girth * 2.4, girth * 1.1, girth, girth * 2.2, girth * 4, girth * 5), tone)
    with haze(MIST, 0.62):
        for x, rng in spread(width, 4, "giants"):
            crystals(x, -190, rng.uniform(110, 190), rng.choice((props.CYAN, props.CYAN, props.ROSE)), rng.random(), 0)
    flat(
        under(wave(width, -206, (12, 4, 0), (6, 11, 0.2)), width, step=16), linear(0, -220, 0, 0, "#5f5cb8", "#362c7c")
    )
    for x, y, rng in strewn(width - 20, 44, -760, -280, "glitter"):
        flat(twinkle(x + 10, y, rng.uniform(2, 5)), "#b8f4ff", rng.uniform(0.3, 0.8))


def _viaduct(width, y):
    wood = "#4a3670"
    for x in range(0, width + 1, 112):
        line(polyline((x, y), (x, -120)), wood, 7)
        line(polyline((x, y + 44), (x + 40, y)) + polyline((x, y + 44), (x - 40, y)), wood, 3.5)
        line(polyline((x, y + 56), (x + 112, y + 130)) + polyline((x + 112, y + 56), (x, y + 130)), wood, 2.5)
    line(polyline((0, y), (width, y)), wood, 8)
    line(polyline((0, y - 5), (width, y - 5)), "#9a92d8", 1.5)
    for x in (390, 432, 1130):
        with at(x, y - 6, scale=0.42):
            props.cart()


def railway(width):
    deck = -282
    with haze("#54489f", 0.42):
        _viaduct(width, deck)
        for x, rng in spread(width, 20, "teeth"):
            props.stalagmite(x, -110, rng.uniform(80, 150), rng.uniform(26, 44), "#5d4c9c", rng, 0)
        flat(
            under(wave(width, -150, (14, 7, 0), (6, 17, 0)), width, step=16),
            linear(0, -170, 0, 0, "#54448f", "#2a2060"),
        )
    with haze("#33286e", 0.55):
        for x, rng in spread(width, 22, "roof"):
            props.stalagmite(x, -740, -rng.uniform(160, 370), rng.uniform(38, 62), "#54448f", rng, 0)
        flat(under(wave(width, -700, (18, 9, 0)), width, -820, 16), "#46387e")
    for x in range(168, width, 336):
        with at(x, deck + 4, scale=0.6):
            lantern(0, 0)


def rubble(width):
    with haze("#5a4ca4", 0.35, 0.3):
        for x, rng in spread(width, 4, "spires"):
            props.stalagmite(x, 0, rng.uniform(90, 150), rng.uniform(22, 32), props.ROCK, rng)
        for x, rng in spread(width, 5, "clusters"):
            crystals(x, -24, rng.uniform(40, 70), rng.choice((props.CYAN, props.CYAN, props.ROSE)), rng.random(), 0.8)
        for x, rng in spread(width, 15, "heaps"):
            boulder(x, 0, rng.uniform(80, 120), rng.uniform(32, 58), props.BEDROCK, rng.random())


def ledge(width):
    for x, rng in spread(width, 3, "gems"):
        crystals(x, -4, rng.uniform(40, 54), rng.choice((props.CYAN, props.ROSE)), rng.random())
    with layer(tint=DEPTHS, share=0.55):
        for x, rng in spread(width, 9, "stones"):
            boulder(x, 4, rng.uniform(80, 130), rng.uniform(22, 46), props.ROCK, rng.random())


def roof(width):
    """Only its lowest 80 points show while the hero is on the floor, so they hold little."""
    for x, rng in spread(width, 3, "drops"):
        with at(x, -76, 180):
            crystals(0, 0, rng.uniform(30, 40), props.CYAN, rng.random())
    with layer(tint=DEPTHS, share=0.62):
        for x, rng in spread(width, 13, "fangs"):
            props.stalagmite(x, -100, -rng.uniform(44, 94), rng.uniform(18, 32), props.ROCK, rng)
        flat(under(wave(width, -74, (5, 6, 0), (3, 13, 0)), width, -220, 12), props.BEDROCK)
        for x, rng in spread(width, 14, "slabs"):
            boulder(x, -rng.uniform(78, 130), rng.uniform(70, 110), rng.uniform(40, 60), props.ROCK, rng.random())


def bake(pack):
    plane(pack, "b0401.png", sky, (800, 480), 0.5, tile="xy")
    plane(pack, "b0402.png", cavern, (960, 800), 0.75)
    # The game does not repeat this one.
    plane(pack, "b0403.png", railway, (1680, 800))
    plane(pack, "b0404.png", rubble, (1024, 160), 1.5)
    plane(pack, "b0421.png", ledge, (900, 80), 1.5)
    plane(pack, "b0422.png", roof, (900, 200))
