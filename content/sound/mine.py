"""The mine: crystal chimes over a restless bass, in C minor."""

from content.kit.instruments import bass, bell, harp, horn, strings
from content.kit.tune import Tune

THEME = """
    G5 - - Eb5 C5 - D5 Eb5 | C6 - - Ab5 Eb5 - - . | F5 - - Ab5 C6 - Bb5 Ab5 | G5 - - D5 B4 - - . |
    G5 - - Eb5 C5 - Eb5 G5 | Bb5 - - F5 D5 - F5 G5 | Ab5 - G5 F5 Eb5 - C5 - | D5 - - - B4 - . . |
"""
RESOLVE = """
    C5 - - - Eb5 - Ab5 - | F5 - - - D5 - Bb4 - | G5 - - - Eb5 F5 G5 Bb5 | G5 - - - - - . . |
    Ab5 - - G5 F5 - C5 - | Eb5 - - F5 Eb5 - C5 - | D5 - G5 - F5 - Eb5 - | D5 - - - - - . . |
"""
THEME_CHORDS = " Cm Ab Fm G Cm Bb Ab G "
BEAT = "kick hat hat kick snare hat kick hat |"


def bake(pack):
    tune = Tune("scene04.mp3", 136, 2 * THEME_CHORDS + "Ab Bb Eb Cm Fm Ab G G", echo=0.42)
    tune.melody(bell, 2 * THEME, level=-1, pan=0.15)
    tune.melody(horn, THEME, level=-4, pan=-0.2, from_bar=8, octave=-1)
    tune.melody(horn, RESOLVE, from_bar=16)
    tune.accompany(harp, "1,3 4,3 5,3 4,3 6,4 5,3 4,3 2,3", "F3", level=-8, pan=-0.5)
    tune.accompany(strings, "1+2+3 - - - - - - -", "F3", level=-9, pan=0.4)
    tune.accompany(bass, "1 1 4 1 1 4 1 3", "Eb2", level=-2)
    tune.drums(3 * BEAT + "kick hat hat kick snare tom,tom tom dum,dum", level=-6)
    tune.bake(pack)
