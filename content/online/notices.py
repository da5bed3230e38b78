"""The banners of the two standing events. They are shown at half their size."""

from functools import partial
from random import Random

from content.kit import glyphs, skins
from content.kit.canvas import at, clip, flat, glow, line, linear, text
from content.kit.palette import GOLD, WHITE, light, shade
from content.kit.shapes import star, twinkle
from content.town.icons import title_ribbon

BANNER = (440, 110)
# Each event's banner, title picture, title, slogan, colour and prize.
EVENTS = (
    ("u0375.png", "u0379.png", "竞技排名得大奖", "每周一结算 · 冠军独得传说图纸", "#5a55d8", glyphs.trophy),
    ("u0374.png", "u0377.png", "累计消费赢好礼", "十五档好礼 · 永久有效", "#d8344f", glyphs.gift),
)


def banner(slogan, colour, prize):
    width, height = BANNER
    rng = Random(slogan)
    with at(scale=2):
        inner = skins.gold_rim(2, 2, width - 4, height - 4, 12, 3.5)
        flat(inner, linear(0, 0, width, 0, shade(colour, 0.6), colour, light(colour, 0.15)))
        with clip(inner):
            flat(star(360, 56, 330, 40, 14), WHITE, 0.1)
            glow(360, 56, 80, "#fff2a8", 0.7)
            for _ in range(18):
                flat(twinkle(rng.uniform(10, width), rng.uniform(8, height), rng.uniform(2, 6)), "#fff2b0", 0.55)
        for x, y, angle, scale, draw in (
            (312, 76, -20, 0.8, glyphs.diamond),
            (406, 76, 18, 0.9, glyphs.diamond),
            (360, 55, 6, 2.2, prize),
        ):
            with at(x, y, angle, scale):
                draw()
        text(154, 33, slogan, 15, "#fff6d8")


def title(words):
    text(0, 26, words, 72, linear(0, -30, 0, 30, WHITE, "#fff2a8", GOLD, "#ff9b2e"), width=6)


def hint():
    line("M-150 0L-84 0M84 0L150 0", skins.BRONZE, 1.2, 0.7)
    flat(twinkle(-84, 0, 6) + twinkle(84, 0, 6), skins.BRONZE)
    text(0, 6, "点击活动查看详情", 16, "#96734d", None)


def bake(pack):
    title_ribbon(pack, "notice_title.png", "公告")
    pack.image("notice_hint.png", hint, (304, 24), centred=True)
    for banner_name, title_name, words, *look in EVENTS:
        pack.image(banner_name, partial(banner, *look), (2 * BANNER[0], 2 * BANNER[1]), 1)
        pack.image(title_name, partial(title, words), (540, 96), 1, centred=True)
