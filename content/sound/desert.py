"""The desert: a caravan's dance on E, with a lowered second and a raised third."""

from content.kit.instruments import bass, oud, reed, strings
from content.kit.tune import Tune

THEME = """
    E4 - G#4 A4 B4 - C5,B4 A4 | B4 - - G#4 A4,G#4 F4 E4 - | F4 - A4 C5 - B4 A4 C5 | B4 - - - . B4 C5 D5 |
    E5 - - C5 D5,C5 B4 A4 - | D5 - F5 E5 D5 - A4 - | C5 B4,A4 F4 - A4 - G#4 F4 | E4 - - - - - . . |
"""
MIRAGE = """
    A5 - - - - G#5,A5 E5 - | C5 - E5 - A5 - - . | F5 - - - - E5,F5 D5 - | A4 - D5 - F5 - - . |
    F5 - A5 - C6 - B5 A5 | A5 - F5 - D5 - E5 F5 | G#5 - - F5 E5 - F5,E5 D5 | E5 - - - - - . . |
"""
THEME_CHORDS = " E E F E Am Dm F E "
BEAT = "dum tek . tek dum . tek tek,tek |"


def bake(pack):
    tune = Tune("scene02.mp3", 122, 2 * THEME_CHORDS + "Am Am Dm Dm F Dm E E", echo=0.28)
    tune.melody(oud, THEME, pan=-0.1)
    tune.melody(reed, THEME + MIRAGE, level=-1, pan=0.15, from_bar=8)
    tune.accompany(oud, "1 3 4 1 3 4 3 4", "D3", level=-7, pan=-0.5, bars=range(8, 24))
    tune.accompany(strings, "1+3+5 - - - - - - -", "D3", level=-9, pan=0.4)
    tune.accompany(bass, "1 - - 1 3 - 1 .", "D2", level=-3)
    tune.drums(3 * BEAT + "dum dum tek,tek tek dum tek,tek tom,tom tek,tek", level=-6)
    tune.drums("shake shake,shake " * 4, level=-21, pan=0.5)
    tune.bake(pack)
