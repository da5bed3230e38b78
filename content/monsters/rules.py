"""Rules for the monsters that only the finished pack can show."""

from content.kit.rules import require

HIT_EVENTS = {"attack_rect", "attack_rect2"}
BOMBERS = ("e08", "e18", "e28")


def _events(baked, armature, movement):
    movements = {each["name"]: each for each in baked.json(f"{armature}.ExportJson")["movements"]}
    return {name for _, name in movements[movement]["events"]}


def check(baked):
    for file in baked.names("e[0-3][0-9].ExportJson"):
        name = file.removesuffix(".ExportJson")
        if name in BOMBERS:
            require("attack_rect2" in _events(baked, "e08", "bullet"), "e08", '"bullet" has "attack_rect2"')
        else:
            require(_events(baked, name, "attack") & HIT_EVENTS, name, '"attack" has a hit event')
