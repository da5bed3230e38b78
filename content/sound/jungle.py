"""The jungle: marimba and pipes over hand drums, in the Dorian mode on A."""

from content.kit.instruments import bass, bell, marimba, pan_pipe, strings
from content.kit.tune import Tune

THEME = """
    A4 . C5 E5 . D5 C5 E5 | D5 . F#5 A5 . F#5 D5 . | E5 . G5 A5 . G5 E5 C5 | B4 . D5 G5 - - . . |
    C5 . E5 G5 . E5 G5 A5 | F#5 . D5 A4 . D5 E5 F#5 | G5 E5 . B4 . D5 B4 G4 | A4 - - . E5,D5 C5,B4 A4 . |
"""
SONG = """
    G5 - - - - - E5 G5 | A5 - - F#5 - - D5 - | E5 - - - - - C5 D5 | E5 - - A5 - - . . |
    C6 - - B5 - - G5 - | A5 - - - F#5 - D5 - | B4 - - E5 - - G5 - | E5 - - - - - . . |
"""
THEME_CHORDS = " Am D Am G C D Em Am "
BEAT = "dum . tek tom . tek tom tek |"


def bake(pack):
    tune = Tune("scene03.mp3", 128, 2 * THEME_CHORDS + "C D Am Am C D Em Em", echo=0.32)
    tune.melody(marimba, 2 * THEME, level=-1, pan=-0.15)
    tune.melody(pan_pipe, THEME, level=-4, pan=0.3, from_bar=8)
    tune.melody(pan_pipe, SONG, pan=0.1, from_bar=16)
    tune.accompany(marimba, "1 3 5 1 3 5 4 3", "G3", level=-7, pan=-0.5)
    tune.accompany(strings, "1+2+3 - - - - - - -", "G3", level=-11, pan=0.4)
    tune.accompany(bell, ". . . . . . . . | . . . . . 6,5 4 .", "C5", level=-17, pan=0.7)
    tune.accompany(bass, "1 - . 1 - . 3 4", "E2", level=-2)
    tune.drums(3 * BEAT + "dum . tek tom tom,tom tek,tek tom dum", level=-6)
    tune.drums("shake shake block shake shake block shake shake,shake", level=-18, pan=0.5)
    tune.bake(pack)
