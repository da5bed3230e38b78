"""The town and the world map: an unhurried waltz in G major."""

from content.kit.instruments import bass, bell, flute, harp, strings
from content.kit.tune import Tune

OPENING = "B4 - D5 - G5 - | F#5 - - E5 D5 - | E5 - G5 - E5 C5 | D5 - - - A4 - |"
QUESTION = OPENING + "B4 - E5 - G5 A5 | G5 - - E5 C5 - | C5 B4 A4 - E5 - | D5 - - - . . |"
ANSWER = OPENING + "B4 - E5 - G5 B5 | A5 - - G5 E5 - | F#5 - A5 - D5 F#5 | G5 - - - . . |"
BRIDGE = """
    E5 - - G5 C6 - | B5 - A5 - F#5 - | D5 - - F#5 B5 - | A5 - G5 - E5 - |
    C5 - E5 - A5 G5 | F#5 - D5 - E5 F#5 | G5 - D5 - B4 - | A4 - C5 - F#4 A4 |
"""
ANSWER_CHORDS = " G Bm C D Em C D G "


def bake(pack):
    chords = "G Bm C D Em C Am D" + ANSWER_CHORDS + "C D Bm Em Am D G D" + ANSWER_CHORDS
    tune = Tune("01.mp3", 116, chords, steps_per_bar=6, echo=0.35)
    tune.melody(flute, QUESTION + ANSWER, pan=0.1)
    tune.melody(bell, BRIDGE, level=-1, pan=0.1, from_bar=16)
    tune.melody(flute, ANSWER, pan=0.1, from_bar=24)
    tune.melody(bell, ANSWER, level=-12, pan=0.5, from_bar=24, octave=1)
    tune.accompany(harp, "1 3 4 5 4 3", "E3", level=-5, pan=-0.4)
    tune.accompany(strings, "1+2+3 - - - - -", "G3", level=-11, pan=0.3, bars=range(8, 32))
    tune.accompany(bass, "1 - - - . . | 1 - - - 3 -", "E2", level=-4)
    tune.drums(". . shake . shake .", level=-24, pan=0.4, bars=range(8, 32))
    tune.bake(pack)
