"""The desert's rooms, and the tutorial's three."""

from content.scenery.area import Area, bake_area
from content.scenery.desert import props

DESERT = Area(
    "desert",
    props.ground,
    props.platform,
    props.ladder,
    decor={
        "P": props.palm,
        "G": props.gateway,
        "O": props.obelisk,
        "C": props.guardian,
        "T": props.tent,
        "c": props.cactus,
        "j": props.jars,
        "b": props.ribs,
        "s": props.stump,
        "r": props.rock,
        "i": props.signpost,
    },
    sprigs=(props.dry_grass, props.aloe, props.pebbles),
    post=props.column,
)

PLANS = {
    "map0201": """
          P  T  j  i  c  ^   r  b ^    s  C  ^  c   ^ P    G
        ################m###m####m####m###$##m####m########E###
    """,
    "map0202": """
                                    j
                              ==1=====$=
          O  s   c  r   P  ^     ^        ^  s   C  ^    P j
        #################m###m##1###m###m####m####m######E####
    """,
    "map0203": """
                        j                    s
                     =1===m==           ===$====2=
          P c   G      ^       c r ^ O      ^        b ^   P  i
        ##############1###m####m###m###m####m###2##m########E###
    """,
    "map0204": """
                                    j
                               =2===$==
                          s
                        =1======2===m=====
          r  C    c  P     ^       ^       ^  O   ^ j  P
        ###############m#1###m####m####m####m####m######E###
    """,
    "map0205": """
          P j T   P  ^ r   b   ^ c   s ^ G   s ^  c  b    O  P
        ###############m####m###m###m####$##m###m####m#######E###
    """,
    "map0206": """
                                               j
                  ==1=====               =2==m===$==
          c  O       ^     P  ^ T j  P ^     ^        s   G
        ############1###m####m####m###m###2##m###m########E###
    """,
    "map0207": """
          P  O  j   G    s^   s  C   s  ^  G    j O  P
        ##################m####m#######m####m#########E###
    """,
    "map0601": """
          P  T  j  i   c   r  ^  P   ^ s  c    G
        ####################m###m###m##########E####
    """,
    "map0602": """
          c r  O   s   P  b  ^   c  ^ j  P     G
        ###################m###m###m###m#######E####
    """,
    "map0603": """
          P  s   O   j  c ^  s   C   r  ^  O   c  P
        ##################m####m#######m####m#########E###
    """,
}


def bake(pack):
    bake_area(pack, DESERT, PLANS)
