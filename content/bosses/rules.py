"""What the game's code demands of the bosses' animations."""

from content.bosses.dragon.moves import PARTS, movement_name
from content.bosses.figure import TIER_SUFFIXES
from content.kit.motions import BOSS_STEPS
from content.kit.rules import require

HITS = {"attack_rect", "attack_rect2"}
BODY_MOVEMENTS = "stand move normal stay blast highblast pursuit flydown landing die fury impact".split()
# The attacks that hurt by themselves, and the events that the others owe the game.
FAMILIES = {
    "eb01": ((1, 2, 4, 5, 6), {"attack3": None}),
    "eb02": ((1, 2, 4, 5), {"attack3": "at_bullet_eb02_attack3"}),
    "eb03": ((2, 4), {f"attack{n}": f"at_bullet_eb03_attack{n}" for n in (1, 3, 5)}),
    "eb04": ((1, 2, 3, 5), {"attack4": None}),
}
# The game's follow-up attack cuts in after one second.
SUMMONS_DEADLINE = 60
SHORTEST_WIND_UP = 20
WIDEST_BODY = 200
# How high a hero reaches without jumping.
REACH = 90


def movements_of(baked, name):
    return {movement["name"]: movement for movement in baked.json(f"{name}.ExportJson")["movements"]}


def frames_of(movement, events):
    return [frame for frame, name in movement["events"] if name in events]


def check_family(baked, name, hurting, owed):
    movements = movements_of(baked, name)
    for wanted in (*BODY_MOVEMENTS, *owed, *(f"attack{n}" for n in hurting)):
        require(wanted in movements, name, f'it has "{wanted}"')
    block = next(bone for bone in baked.json(f"{name}.ExportJson")["bones"] if bone["name"] == "block")
    require(block["box"][2] < WIDEST_BODY, name, "the body fits where the side clamp puts it")
    for stem, count in BOSS_STEPS.items():
        steps = frames_of(movements[stem], {f"{stem}offsetxy{i}" for i in range(count)})
        require(len(steps) == count, name, f'"{stem}" has all its offset events')
    for n in hurting:
        hits = frames_of(movements[f"attack{n}"], HITS)
        require(hits and hits[0] >= SHORTEST_WIND_UP, name, f'"attack{n}" hits after a wind-up')
    for movement, event in owed.items():
        frames = frames_of(movements[movement], {event})
        require(not event or frames and frames[0] < SUMMONS_DEADLINE, name, f'"{movement}" sends {event} in time')


def reachable_span(movement):
    block = {channel: keys[0][1] for channel, keys in movement["tracks"]["block"].items()}
    return (block["x"], block["x"] + block["scaleX"]) if block["y"] < REACH else None


def check_dragon(baked, name):
    movements = movements_of(baked, name)
    require(len(movements) == 50, name, "it has all 50 movements")
    spans = {part: reachable_span(movements[movement_name("stand", part)]) for part in PARTS}
    require(not spans.pop("body"), name, "the body shields no other part")
    require(all(spans.values()), name, "every fighting part is within reach")
    edges = [edge for span in sorted(spans.values()) for edge in span]
    require(edges == sorted(edges), name, "no part covers another")


def check(baked):
    for suffix in TIER_SUFFIXES:
        for family, (hurting, owed) in FAMILIES.items():
            check_family(baked, family + suffix, hurting, owed)
        steps = frames_of(movements_of(baked, "eb01" + suffix)["attack2"], {"attack2offsetx"})
        require(len(steps) == 8, "eb01" + suffix, '"attack2" steps eight times')
        check_dragon(baked, "eb00" + suffix)
    for name, movement in movements_of(baked, "eb00_5").items():
        require(frames_of(movement, HITS), "eb00_5", f'"{name}" hurts')
