"""The plains: a bright march in D major."""

from content.kit.instruments import bass, flute, guitar, horn, strings
from content.kit.tune import Tune

CALL = "D5 - . A4 D5 E5 F#5 - | E5 - - C#5 A4 - . . | B4 - . F#4 B4 C#5 D5 F#5 | G5 - - F#5 D5 - . . |"
QUESTION = CALL + "F#5 - A5 - F#5 E5 D5 - | G5 - B4 - D5 - G5 F#5 | E5 - . E5 G5 F#5 E5 D5 | E5 - - - . A4 B4 C#5 |"
ANSWER = CALL + "F#5 - A5 - D5 E5 F#5 A5 | B5 - - A5 G5 - D5 - | E5 F#5 G5 - E5 - C#5 - | D5 - - - - - . . |"
BRIDGE = """
    B5 - - - G5 - A5 B5 | A5 - - - E5 - - . | A5 - - - F#5 - G5 A5 | F#5 - - - D5 - - . |
    G5 - E5 - G5 - B5 - | D6 - - B5 G5 - B5 - | A5 - - - E5 - A5 B5 | C#6 - A5 - E5 - C#5 - |
"""
QUESTION_CHORDS, ANSWER_CHORDS = " D A Bm G D G Em A ", " D A Bm G D G A D "
BEAT = "kick hat snare hat kick kick snare hat |"


def bake(pack):
    tune = Tune("scene01.mp3", 144, QUESTION_CHORDS + ANSWER_CHORDS + "G A F#m Bm Em G A A" + ANSWER_CHORDS, echo=0.2)
    tune.melody(horn, QUESTION + ANSWER)
    tune.melody(flute, BRIDGE, level=-1, from_bar=16)
    tune.melody(horn, ANSWER, from_bar=24)
    tune.melody(flute, ANSWER, level=-12, pan=0.4, from_bar=24, octave=1)
    tune.accompany(guitar, ". 2+3+4 . 2+3+4 . 2+3+4 1+2+3 2+3+4", "E3", level=-7, pan=-0.5)
    tune.accompany(strings, "1+2+3 - - - - - - -", "A3", level=-10, pan=0.4, bars=range(8, 32))
    tune.accompany(bass, "1 - 3 . 1 1 3 . | 1 - 3 . 4 3 2 3", "E2", level=-2)
    tune.drums(3 * BEAT + "kick hat snare hat kick snare,snare snare tom,tom", level=-6)
    tune.bake(pack)
