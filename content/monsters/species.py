"""What every species shares: tiers, faces, boxes, the answers to a blow, and the rules that the game's code sets."""

from dataclasses import dataclass, field
from functools import partial
from typing import Callable, NamedTuple

from content.kit import effects, motions
from content.kit.canvas import at, flat
from content.kit.faces import eyes, mouth
from content.kit.palette import INK, WHITE
from content.kit.rig import HIDDEN, P, Rig
from content.kit.rules import require
from content.kit.shapes import oval

MOODS = {"calm": ("open", "smile"), "fierce": ("angry", "shout"), "hurt": ("hurt", "oh"), "dead": ("dead", "frown")}
SIZE_BY_TIER = {1: 1, 2: 1.08, 3: 1.16}
AIRBORNE = ("stay", "blast", "highblast", "pursuit", "flydown")
NEEDS = ("block", "ignore", "hit", "stand", "move", "attack", "normal", "landing", "die", *AIRBORNE)
FIERCE = {"face": "fierce"}
DUST = "#f4ead8"

# A challenge boss is one of these figures, enlarged.
BOSS_SCALE = 1.75
WIDEST_BOSS = 200
DENSITY = 3
# A dashing monster moves once in this many frames, so it strikes as often.
FRAMES_PER_TICK = 6


class Look(NamedTuple):
    """One tier's colours. The second and third tier each add features too."""

    tier: int
    main: str
    trim: str
    accent: str


class Part(NamedTuple):
    """`draw(look)` works in the whole figure's coordinates; the face's takes a mood too. Later parts lie in front."""

    name: str
    draw: Callable
    joint: tuple = (0, 0)
    parent: str = "body"


def features(look, mood, x, y, iris, gap=13, size=1, drop=11):
    """Eyes and mouth. Tiers above the first scowl even at rest."""
    eye_mood, mouth_mood = MOODS[mood]
    if mood == "calm" and look.tier > 1:
        eye_mood, mouth_mood = "angry", ("flat", "fangs")[look.tier - 2]
    eyes(x, y, iris, gap, size, eye_mood)
    if drop:
        mouth(x + 1, y + drop, mouth_mood, size * (0.75 if mouth_mood == "fangs" else 1))


def strike(movement, frame, event="attack_rect"):
    """One hit, with the hit box switched on round it."""
    return movement.show("hit", frame - 2, frame + 4).event(event, frame)


def ram(movement, start, end, event="attack_rect", dust=True):
    """Hits all along a dash, with speed lines behind."""
    frames = range(start, end, FRAMES_PER_TICK)
    movement.show("hit", start - 1, end).event(event, *frames)
    streak = effects.picture(movement, effects.draw_streak, WHITE, 44, 4)
    for i, frame in enumerate(frames):
        height = (-22, -52, -36)[i % 3] - (0 if dust else 14)
        movement.sprite(streak, frame, frame + 10, z=-5, x=(-34, -84), y=height, alpha=(0.9, 0))
        if dust:
            effects.smoke(movement, frame, -26, -5, DUST, 1, 46, 16, (185, 205), z=-5, size=0.6)
    return movement


def alarm(movement, x, y, colour="#ffe45c"):
    """The glint with which every attack announces itself."""
    spark = effects.picture(movement, effects.draw_spark, colour, 16)
    return movement.sprite(spark, 1, 15, x=x, y=y, s=(0.2, 1.2, 0.3), r=(0, 90))


@dataclass
class Species:
    """`body` and `reach` are the boxes (x, y, width, height) that are hit and that hit. It turns about `centre`."""

    kinds: tuple
    looks: tuple
    parts: tuple
    animate: Callable
    body: tuple
    reach: tuple
    centre: tuple = (0, 0)
    flies: bool = False
    limp: dict = field(default_factory=dict)

    def draw(self, tier=1):
        """The figure at rest, for pictures in windows."""
        look = self.looks[tier - 1]
        with at(scale=SIZE_BY_TIER[tier]):
            for part in self.parts:
                part.draw(look, "calm") if part.name == "face" else part.draw(look)

    def bake(self, pack):
        for kind, look in zip(self.kinds, self.looks):
            # A room seldom mixes tiers, so each takes memory on its own.
            with pack.page(f"tier{look.tier}"):
                rig = self._rig(pack, f"e{kind:02}", look)
            self.animate(rig, look)
            self._add_reactions(rig, look)
            self._check(rig, look)
            rig.save(loops=(), needs=NEEDS)

    def _rig(self, pack, name, look):
        rig = Rig(pack, name, in_place=True, density=DENSITY)
        rig.bone("root", s=SIZE_BY_TIER[look.tier])
        shadow = None if self.flies else lambda: flat(oval(0, 0, self.body[2] * 0.55, 4.5), INK, 0.25)
        rig.bone("shadow", shadow, parent="root", z=-10)
        rig.bone("body", at=self.centre, parent="root")
        waiting = list(enumerate(self.parts))
        while waiting:
            z, part = next(each for each in waiting if each[1].parent in rig.bones)
            waiting.remove((z, part))
            draw = partial(part.draw, look)
            pictures = {mood: partial(draw, mood) for mood in MOODS} if part.name == "face" else draw
            rig.bone(part.name, pictures, part.joint, part.parent, z=z)
        rig.box("block", *self.body, parent="root")
        rig.box("ignore", *self.body, parent="root")
        rig.box("hit", *self.reach, parent="root", on=False)
        return rig

    def _add_reactions(self, rig, look):
        hurt = {**self.limp, "face": "hurt"}
        reactions = motions.hit_reactions(rig, hurt=hurt, tilt=42)
        for name in AIRBORNE:
            reactions[name].hold(shadow=P(image=HIDDEN))
        effects.smoke(reactions["landing"], 4, 0, -4, DUST, 4, 52, 18, (175, 365), z=-5, size=0.55)
        death = motions.die(rig, hurt={**self.limp, "face": "dead"}).track("shadow", alpha=[(18, 1), (36, 0)])
        effects.glints(death, 16, 0, -30, look.accent, 6, 56)

    def _check(self, rig, look):
        width = self.body[2] * SIZE_BY_TIER[look.tier] * BOSS_SCALE
        require(width < WIDEST_BOSS, rig.name, f"as a boss it is under {WIDEST_BOSS} points wide")
        require(rig.movements["stand"].frames > FRAMES_PER_TICK, rig.name, '"stand" outlasts a tick of the AI')
