"""The village square: its map, and one scene file for the day and one for the night."""

from contextlib import nullcontext
from functools import partial

from content.kit import effects
from content.kit.canvas import at, clip, erasing, flat, glow, layer, linear
from content.kit.palette import GOLD, STEEL, WHITE, light, shade
from content.kit.rig import Rig
from content.kit.room import TILE, tmx
from content.kit.shapes import box, oval, polygon, rounded, star, twinkle
from content.scenery import buildings
from content.scenery.area import animated
from content.scenery.paint import cloud, cut, flower, foliage, haze, plane, spread, strewn, tuft, under, wave
from content.scenery.plains import props
from content.scenery.village import landmarks

# The figures keep to the left half of the map, which is what the narrowest window shows; the widest shows WIDTH.
COLUMNS, ROWS, GROUND_ROW = 114, 45, 35
WIDTH, HEIGHT = 1152, 696
GROUND = (ROWS - GROUND_ROW) * TILE
STREET = GROUND + 26
STAR_TAGS = (10027, 10028, 10029)

NIGHT = "#141c78"
MIST = "#d3f1ea"
COBBLE = "#e3cdb0"

FOUNTAIN, TOWER, WINDMILL = 570, 410, (735, 305)
# x, scale, width, wall height and roof
HOUSES = ((200, 1.3, 150, 128, "#e2604c"), (925, 1.35, 150, 84, "#2fa8a0"))
LAMPS = (50, 690, 1075)
GARLANDS = ((300, -172, 362, -196), (462, -200, 830, -140))


def _after_dark(night, share):
    return layer(tint=NIGHT, share=share) if night else nullcontext()


def _night_sky():
    for x, y, rng in strewn(WIDTH, 150, -HEIGHT, -380, "stars"):
        size = rng.uniform(0.6, 1.7)
        flat(twinkle(x, y, size * 4) if size > 1.5 else oval(x, y, size), "#fff6d8", rng.uniform(0.4, 1))
    glow(850, -540, 170, "#c9d4ff", 0.5)
    with layer():
        flat(oval(850, -540, 40), "#fff6cf")
        with erasing():
            flat(oval(830, -552, 36), WHITE)


def distance(night, width):
    tones = ("#0e1040", "#2c2a7c", "#8a5aa8") if night else ("#3f9cec", "#9dd8f8", "#fdf6dc")
    flat(box(0, -HEIGHT, width, HEIGHT), linear(0, -HEIGHT, 0, -340, *tones))
    if night:
        _night_sky()
    else:
        glow(850, -560, 260, "#fffbd8", 0.85)
        flat(oval(850, -560, 34), "#fffef2")
    with _after_dark(night, 0.68):
        for x, rng in spread(width, 5, "banks"):
            cloud(x, -296, rng.uniform(1.9, 2.4), rng.random())
        for x, half, height in ((60, 190, 470), (300, 170, 440), (1040, 210, 486), (860, 150, 420)):
            peak = rounded(20, (x - half, -300), (x, -height), (x + half, -300))
            flat(peak, linear(0, -height, 0, -320, "#8fb0e4", "#bfe0ee"))
            with clip(peak):
                flat(star(x, -height, 62, 42, 7), WHITE, 0.9)
                flat(polygon((x, -height), (x + 24, -300), (x - half, -300)), "#6c8fd0", 0.22)
        hill = wave(width, -318, (22, 1, -0.25), (9, 4, 0.05))
        with haze(MIST, 0.35):
            with at(575, hill(575), scale=0.72):
                landmarks.castle()
            flat(under(hill, width), linear(0, -350, 0, -240, "#9be070", "#55b878"))
        meadow = wave(width, -300, (20, 2, 0.02), (5, 5, 0.2))
        with haze(MIST, 0.2):
            flat(under(meadow, width), linear(0, -330, 0, -220, "#a6e670", "#58b866"))


def _back_row(width):
    with haze(MIST, 0.3):
        for x, tiles in (
            (30, "#e8a13d"),
            (325, "#4f8fc9"),
            (505, "#e2604c"),
            (640, "#9a6fd6"),
            (800, "#e8a13d"),
            (1050, "#e2604c"),
        ):
            with at(x, -22, scale=0.6):
                buildings.house(150, 80, tiles)
                buildings.house_windows(150, 80)
        for x, rng in spread(width, 22, "hedge"):
            foliage("#4fb35a", ((x, -rng.uniform(12, 24), 32),), rng.random(), 12, 0.9)


def _street(width):
    flat(box(0, 0, width, STREET), shade(COBBLE, 0.22))
    y, row = 0, 0
    while y < 96:
        height = 9 + row * 2.2
        for x, _, rng in strewn(width, int(width / height / 2.8), 0, 0, row):
            pitch = width / int(width / height / 2.8)
            x = (x // pitch - row % 2 / 2) * pitch
            stone = box(x + 1, y + 1, pitch - 2, height - 2, height * 0.4)
            cut(stone, rng.choice((COBBLE, light(COBBLE, 0.3), "#dcc4b4", "#e8d2a8")), 1.5, 0)
        y, row = y + height, row + 1
    flat(box(0, 0, width, 30), linear(0, 0, 0, 30, ("#45286e", 0.25), ("#45286e", 0)))
    for x in range(-10, width, 48):
        cut(box(x, y - 4, 48, 15, 4), buildings.STONE, 4, 1)
    flat(box(0, y + 11, width, STREET), linear(0, y, 0, STREET, "#7ed04c", "#3c9a4c"))
    for x, down, rng in strewn(width, 60, y + 24, STREET, "lawn"):
        tuft(x, down, rng.uniform(9, 16), "#5cb848", rng, 3, 0)
    for x, down, rng in strewn(width, 34, y + 30, STREET, "lawn flowers"):
        flower(x, down, 9, rng.choice(props.PETALS))


def _buildings():
    for x, tree in ((20, props.cherry), (1120, props.oak)):
        with at(x, 0, scale=1.2):
            tree()
    with at(TOWER, 2, scale=1.1):
        landmarks.clock_tower()
    for ends in GARLANDS:
        landmarks.bunting(*ends)
    for x, size, *shape in HOUSES:
        with at(x, 2, scale=size):
            buildings.house(*shape)
    with at(302, -128):
        landmarks.shop_sign(star(0, 0, 11, 5), GOLD)
    with at(1030, -98):
        landmarks.shop_sign(
            polygon(
                (0, -12),
                (3, -8),
                (3, 4),
                (7, 4),
                (7, 7),
                (2, 7),
                (2, 12),
                (-2, 12),
                (-2, 7),
                (-7, 7),
                (-7, 4),
                (-3, 4),
                (-3, -8),
            ),
            STEEL,
        )
    with at(775, 8, scale=0.85):
        landmarks.stall()
    with at(FOUNTAIN, 10):
        landmarks.fountain()
    for x, colour in ((325, "#ff9ec4"), (1060, "#ffe45c")):
        with at(x, 6, scale=0.85):
            landmarks.flower_bed(colour)
    for x in LAMPS:
        with at(x, 12):
            landmarks.lamp_post()


def _lights(night):
    with at(TOWER, 2, scale=1.1):
        landmarks.clock_lights(night)
    for x, size, width, height, _ in HOUSES:
        with at(x, 2, scale=size):
            buildings.house_windows(width, height, night)
    for x in LAMPS:
        with at(x, 12):
            landmarks.lamp_light(night)
    for ends in GARLANDS if night else ():
        landmarks.fairy_lights(*ends)


def square(night, width):
    with at(0, -STREET):
        with _after_dark(night, 0.64):
            _back_row(width)
        with _after_dark(night, 0.46):
            _street(width)
            _buildings()
        _lights(night)


def _fountain_star(pack):
    rig = Rig(pack, "village_star")
    rig.bone("light", lambda: glow(0, 0, 70, "#fff0a0", 0.8), density=0.5)
    rig.bone("star", lambda: cut(star(0, 0, 25, 12), GOLD, 4, 1.4))
    idle = rig.movement("idle", 180, loop=True).wave("star", y=4, r=5).wave("light", 2, s=0.12)
    for frame in range(0, 121, 30):
        effects.glints(idle, frame, 0, 0, GOLD, 3, 62, 60, size=0.55)
    rig.save(loops=["idle"])


def _clouds(pack):
    rig = Rig(pack, "village_clouds", density=1)
    idle = rig.movement("idle", 4800, loop=True)
    for i, (x, y, size) in enumerate(((130, -570, 1), (600, -610, 0.75), (1020, -520, 0.7), (560, -500, 0.5))):
        rig.bone(f"cloud{i}", partial(cloud, 0, 0, size, i), at=(x, y))
        idle.wave(f"cloud{i}", phase=i * 0.3, x=90 * size)
    rig.save(loops=["idle"])


def _shooting_star(pack):
    def comet():
        flat(polygon((0, -3), (0, 3), (-150, 0)), linear(0, 0, -150, 0, WHITE, ("#9fc4ff", 0)))
        effects.draw_spark("#ffe9a0", 16)

    rig = Rig(pack, "shooting_star")
    fall = rig.movement("fall", 80)
    fall.sprite(rig.picture("comet", comet), 0, 60, x=(0, 300), y=(0, 110), r=20, sx=(0.3, 1), alpha=(0, 1, 1, 0))
    effects.glints(fall, 44, 290, 106, "#ffe9a0", 6, 36, 34, size=0.6)
    rig.save(loops=[])


def _scene(pack, night):
    time = "night" if night else "day"

    def picture(draw, height, density):
        name = plane(pack, f"village_{draw.__name__}_{time}.png", partial(draw, night), (WIDTH, height), density, "xy")
        return {"type": "sprite", "image": name, "anchor": [0, 0]}

    with pack.page(time):
        nodes = [picture(distance, HEIGHT, 1), picture(square, 580, 1.5)]
    if night:
        places = zip(STAR_TAGS, ((60, 600), (470, 650), (560, 520)))
        sky = [
            {"type": "armature", "armature": "shooting_star", "tag": tag, "position": start, "visible": False}
            for tag, start in places
        ]
    else:
        sky = [animated("village_clouds", (0, 0))]
    windmill = animated("windmill", WINDMILL, scale=0.5, color="#8486cc" if night else "#f0fafa")
    fountain = animated("village_star", (FOUNTAIN, STREET + 140))
    return {"type": "node", "children": [nodes[0], *sky, windmill, nodes[1], fountain]}


def bake(pack):
    for rig in (_fountain_star, _clouds, _shooting_star):
        rig(pack)
    sheet = pack.image("village_tiles.png", lambda: None, (12 * TILE, TILE), 1)
    ground = {(x, y): "ground" for x in range(COLUMNS) for y in range(GROUND_ROW, ROWS)}
    pack.file("map0001.tmx", tmx((COLUMNS, ROWS), sheet, (12, 1), ground))
    pack.json("map0001.json", _scene(pack, night=False))
    pack.json("map0002.json", _scene(pack, night=True))
