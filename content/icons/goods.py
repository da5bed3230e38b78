"""Bakes an icon for everything in the four catalogues of goods."""

from functools import cache, partial

from content.catalogues.chips import CHIPS, PRODUCTS, Category
from content.catalogues.equipment import CHARMS, EQUIPMENT
from content.catalogues.goods import GEMS, ITEMS
from content.heroes.gear.hats import HATS
from content.heroes.gear.staves import STAVES
from content.heroes.gear.swords import SWORDS
from content.icons import charms
from content.icons.fitting import fitted
from content.icons.gems import GEM_ICONS
from content.icons.supplies import ITEM_ICONS, MATERIAL_ICONS, drumstick, skill_book
from content.kit.canvas import at, clip, line, piece
from content.kit.palette import GRADES, PARCHMENT, WHITE, WOOD
from content.kit.shapes import box, oval

SIZE = (56, 56)
SUBJECT = 50
WEAPON_SLANT = 45
PUZZLE_PIECE = "M-7 -6L-2 -6C-6 -13 6 -13 2 -6L7 -6L7 -1C14 -5 14 7 7 3L7 8L2 8C5 2 -5 2 -2 8L-7 8Z"


def _hat(hat):
    """On a hatter's wooden head, without which a hood would look like a pot."""
    hat.back()
    piece(oval(0, -3, 29, 27), "#f0d5b0", 4, width=2.2)
    line("M-11 5Q-6 10 -1 5M11 5Q16 10 21 5", WOOD, 2.4)
    hat.front()


@cache
def _gear():
    """The drawing of each piece of equipment and its slant, by id."""
    return {
        **{weapon.number: (weapon.draw, WEAPON_SLANT) for weapon in SWORDS + STAVES},
        **{hat.number: (partial(_hat, hat), 0) for hat in HATS},
        **{charm.id: (charms.CHARMS[charm.name], 0) for charm in CHARMS},
    }


def _equipment(goods, side=SUBJECT):
    draw, slant = _gear()[goods.id]
    fitted(draw, side, slant)


def _blueprint(product):
    sheet = box(-20, -20, 40, 41, 2)
    with at(angle=-6):
        piece(sheet, "#4a86d8", 2, width=1.5)
        with clip(sheet):
            line("".join(f"M{i} -22L{i} 22M-22 {i}L22 {i}" for i in range(-16, 20, 8)), WHITE, 0.6, 0.35)
        piece(box(-23, -24, 46, 7, 3.5), PARCHMENT, 1.5, width=1.4)
    with at(0, 2):
        _equipment(product, 36)


def _fragment(product):
    with at(0, 1):
        _equipment(product, 45)
    with at(-15, -13, -12):
        piece(PUZZLE_PIECE, GRADES[product.grade], 1.5, width=1.3)


def _chip(chip):
    if chip["tpye"] == Category.MATERIAL:
        return MATERIAL_ICONS[chip.id]
    return partial(_blueprint if chip["tpye"] == Category.BLUEPRINT else _fragment, PRODUCTS[chip.id])


def bake(pack):
    icons = {
        **{goods.icon: partial(_equipment, goods) for goods in EQUIPMENT.values()},
        **{gem.icon: draw for gem, draw in zip(GEMS, GEM_ICONS, strict=True)},
        **{chip.icon: _chip(chip) for chip in CHIPS},
    }
    for name, draw in icons.items():
        pack.image(name, draw, SIZE, centred=True)


def bake_battle_items(pack):
    """The items that battles show, baked with the window kit, as the HUD draws them on its buttons."""
    items = {item.icon: ITEM_ICONS[item.id] for item in ITEMS}
    for name, draw in (items | {"itskill.png": skill_book, "ittl.png": drumstick}).items():
        pack.image(name, draw, SIZE, centred=True)
