"""Eyes and mouths, so that every creature belongs to one family. Faces look to the right."""

from content.kit.canvas import at, clip, flat, glow, line, linear, piece
from content.kit.palette import BLUSH, INK, MOUTH, WHITE, light, mix
from content.kit.shapes import oval, polygon


def eye(x, y, iris, size=1, mood="open", flip=False):
    """About 8 by 12 points. `flip` is for the right-hand eye of a pair, whose brow slopes the other way.

    Moods: open, angry, sad, shut, happy, hurt, dead.
    """
    strokes = {
        "shut": "M-4 1Q0 4.5 4 1",
        "happy": "M-4 2Q0 -4.5 4 2",
        "hurt": "M-3.5 -4L3.5 0.5L-3.5 4",
        "dead": "M-3.5 -3.5L3.5 3.5M3.5 -3.5L-3.5 3.5",
    }
    if mood in strokes:
        with at(x, y, scale=size, flip=flip):
            return line(strokes[mood], width=2)
    slope = {"open": 0, "angry": 2.2, "sad": -1.8}[mood] * (-1 if flip else 1)
    lid = -4.2 if slope else -9
    with at(x, y, scale=size):
        with clip(polygon((-6, lid - slope), (6, lid + slope), (6, 9), (-6, 9))):
            flat(oval(0, 0, 3.9, 5.9), INK)
            flat(oval(0, 1.2, 2.8, 3.8), linear(0, -2, 0, 5, mix(iris, INK, 0.55), iris, light(iris)))
            flat(oval(0.3, 0, 1.4, 2.2), INK)
            flat(oval(1.2, -1.9, 1.5) + oval(-1.3, 2.8, 0.7), WHITE)
        if slope:
            line(f"M-5 {lid - slope * 0.83}L5 {lid + slope * 0.83}", width=1.9)


def eyes(x, y, iris, gap=13, size=1, mood="open"):
    """A pair round (x, y); the far one is a little smaller."""
    eye(x - gap / 2, y, iris, size, mood)
    eye(x + gap / 2, y, iris, size * 0.9, mood, flip=True)


def beast_eye(x, y, colour, size=1, flip=False):
    """A slanted, glowing eye with a slit pupil."""
    with at(x, y, scale=size, flip=flip):
        glow(0, 0, 10, colour, 0.45)
        piece("M-5.5 -4.5L5.5 0C4 6 -7 6 -5.5 -4.5Z", colour, 0, width=1)
        flat(oval(0, 0.8, 1.1, 2.8), INK)


def mouth(x, y, mood="smile", size=1):
    """About 8 points wide. Moods: smile, flat, frown, open, shout, grit, fangs, oh."""
    strokes = {"smile": "M-3.5 -0.5Q0 2.8 3.5 -1", "flat": "M-3 0L3 0", "frown": "M-3.5 1.2Q0 -2 3.5 1.2"}
    openings = {
        "open": "M-4 -1.5Q0 -0.5 4 -2C4 5 -3.5 5 -4 -1.5Z",
        "shout": "M-3.5 -2Q0 -3.2 4 -2.4C5.5 6 -5.5 6 -3.5 -2Z",
        "fangs": "M-6 -2Q0 0 6 -2C5 7 -5 7 -6 -2Z",
        "oh": oval(0, 0.5, 2.2, 2.8),
    }
    with at(x, y, scale=size):
        if mood in strokes:
            return line(strokes[mood], width=1.3)
        if mood == "grit":
            return piece("M-4 -1.4L4 -1.8Q5 0 4 1.8L-4 2Q-5 0 -4 -1.4Z", WHITE, 0, width=0.9)
        piece(openings[mood], MOUTH, 0, width=0.9)
        with clip(openings[mood]):
            flat(oval(-0.5, 4, 3.2, 2.4), BLUSH)
            if mood == "fangs":
                flat("M-5 -2L-3.4 2.4L-1.6 -2ZM1.6 -2L3.4 2.4L5 -2Z", WHITE)


def blush(x, y, size=1):
    flat(oval(x, y, 4 * size, 2.2 * size), BLUSH, 0.6)
