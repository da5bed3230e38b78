"""Bakes the gear as the pictures that the game puts on a hero's bones."""

from content.heroes.gear.hats import HATS
from content.heroes.gear.staves import STAVES
from content.heroes.gear.swords import SWORDS

# Windows show heroes at twice their size.
DENSITY = 3


def bake(pack):
    # Only four pieces are worn at a time, so each has a small page to itself.
    for weapon in SWORDS + STAVES:
        with pack.page(weapon.number):
            pack.image(f"w{weapon.number}.png", weapon.draw, density=DENSITY)
    for hat in HATS:
        with pack.page(hat.number):
            pack.image(f"w{hat.number}.png", hat.front, density=DENSITY)
            pack.image(f"w{hat.number}_1.png", hat.back, density=DENSITY)
    # The game may preload these by name; gear needs no preloading, so they are empty.
    for name in ("sword_01", "staff_01", "hat_01", "hat_02"):
        pack.json(f"{name}.ExportJson", {"bones": [], "movements": []})
