"""Materials, fragments and blueprints. The lottery draws them by id, so the ids are fixed."""

from enum import IntEnum

from content.catalogues.equipment import EQUIPMENT
from content.catalogues.goods import STOCK
from content.catalogues.records import Currency, Goods, Kind, groups


class Category(IntEnum):
    MATERIAL = 0
    FRAGMENT = 1
    BLUEPRINT = 2


# What each chip blends into, and the (kind, id, count) of its ingredients.
PRODUCTS = {}
RECIPES = {}


def _chip(id, name, grade, category, description, sell, product=None, recipe=(), piece_price=(0, Currency.GOLD)):
    """`sell` is also the cost of blending, and `piece_price` that of buying one missing ingredient."""
    details = {"tpye": category, "stock": STOCK, "makeCost": sell, "buy": piece_price[0], "buyType": piece_price[1]}
    details |= {"isMake": 0, "makeToType": 0, "makeToId": 0, "isReady": "0"}
    if product:
        PRODUCTS[id], RECIPES[id] = product, recipe
        details |= {"isMake": 1, "makeToType": product.kind, "makeToId": product.id, "isReady": groups(recipe)}
    return Goods(Kind.CHIP, id, name, grade, description, sell, details)


def _material(id, name, description, grade=1):
    return _chip(id, name, grade, Category.MATERIAL, description, 100 * grade)


STAR_SAND = _material(5001, "星砂", "流星留下的细砂，打造任何装备都少不了它。")
INGOT = _material(5002, "精铁锭", "反复锻打过的好铁，铸剑的材料。")
BRANCH = _material(5003, "灵木枝", "折下来还会发芽的树枝，制作法杖的材料。")
SILK = _material(5004, "月光丝", "又轻又韧的丝线，缝制帽子的材料。")
AMBER = _material(5005, "古琥珀", "封存着远古阳光的树脂，制作饰品的材料。")
SOUL = _material(5052, "灵魂碎片", "微微颤动的光，能唤醒沉睡的凯瑟利安。", grade=4)
MATERIALS = (STAR_SAND, INGOT, BRANCH, SILK, AMBER)
MATERIAL_BY_SLOT = {0: INGOT, 1: BRANCH, 10: SILK, 11: AMBER}


def _blueprint(id, product, prefix="图纸:", needs=None, piece_price=None):
    level = product["useLevel"]
    needs = needs or ((STAR_SAND, 1 + level // 12), (MATERIAL_BY_SLOT[product["type"]], 1 + level // 20))
    recipe = [(goods.kind, goods.id, count) for goods, count in needs]
    description = f"备齐材料，就能照着它打造{product.name}。"
    price = piece_price or (600 + 30 * level, Currency.GOLD)
    name = prefix + product.name
    return _chip(id, name, product.grade, Category.BLUEPRINT, description, product.sell, product, recipe, price)


def _fragment(id, product, count, name=None):
    description = f"集齐{count}个，可以合成{product.name}。" if count > 1 else f"可以直接合成{product.name}。"
    sell, price = product.sell // count + 10, (10 + product["useLevel"] * 6 // count, Currency.DIAMONDS)
    name, recipe = name or f"{product.name}碎片", [(Kind.CHIP, id, count)]
    return _chip(id, name, product.grade, Category.FRAGMENT, description, sell, product, recipe, price)


def _pieces(*ids):
    return [EQUIPMENT[id] for id in ids]


CURSED_SWORD, FREED_SWORD = _pieces(10025, 10027)
SOUL_PRICE = (12, Currency.DIAMONDS)
LEGENDS = (
    _blueprint(5041, CURSED_SWORD, "武器图纸:", ((SOUL, 30),), SOUL_PRICE),
    _blueprint(5042, FREED_SWORD, "武器图纸:", ((SOUL, 99), (CURSED_SWORD, 1)), SOUL_PRICE),
)
DRAFTED = _pieces(*range(10011, 10022), *range(11011, 11022), *range(20005, 20013), *range(30004, 30009))
BLUEPRINTS = [_blueprint(id, product) for id, product in enumerate(DRAFTED, 5006)]

LION_FRAGMENT = _fragment(5051, EQUIPMENT[10024], 99, "狮心碎片")
DRAGON_FRAGMENT = _fragment(5059, EQUIPMENT[11024], 99, "龙尾碎片")
SHATTERED = {
    **{5043: 10007, 5044: 10009, 5045: 10012, 5046: 10015, 5047: 10017, 5048: 10019, 5049: 10021, 5050: 10023},
    **{5054: 11007, 5055: 11009, 5056: 11012, 5057: 11015, 5058: 11021},
}
FRAGMENTS = [_fragment(id, EQUIPMENT[product], 10) for id, product in SHATTERED.items()]

# Missions cannot pay equipment, so they pay one of these in its place.
VOUCHERS = {
    product.name: _fragment(id, product, 1, product.name)
    for id, product in enumerate(_pieces(10008, 11008, 20013, 20014, 10022, 11022), 5060)
}

CHIPS = sorted(
    (*MATERIALS, SOUL, *LEGENDS, *BLUEPRINTS, LION_FRAGMENT, DRAGON_FRAGMENT, *FRAGMENTS, *VOUCHERS.values()),
    key=lambda chip: chip.id,
)


def chips_for(product):
    return [chip for chip in CHIPS if PRODUCTS.get(chip.id) == product]
