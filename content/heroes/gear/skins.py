"""Bakes the gear as the pictures that the game puts on a hero's bones."""

from content.heroes.gear.hats import HATS
from content.heroes.gear.staves import STAVES
from content.heroes.gear.swords import SWORDS

# Windows show heroes at twice their size.
DENSITY = 3


def bake(pack):
    for weapon in SWORDS + STAVES:
        pack.image(f"w{weapon.number}.png", weapon.draw, density=DENSITY)
    for hat in HATS:
        pack.image(f"w{hat.number}.png", hat.front, density=DENSITY)
        pack.image(f"w{hat.number}_1.png", hat.back, density=DENSITY)
    # The game preloads gear by the name of an animation, whose one bone lists the pictures.
    wardrobes = {
        "sword_01": [f"w{sword.number}.png" for sword in SWORDS],
        "staff_01": [f"w{staff.number}.png" for staff in STAVES],
        "hat_01": [f"w{hat.number}.png" for hat in HATS],
        "hat_02": [f"w{hat.number}_1.png" for hat in HATS],
    }
    for name, images in wardrobes.items():
        pack.json(f"{name}.ExportJson", {"bones": [{"name": "gear", "images": images}], "movements": []})
