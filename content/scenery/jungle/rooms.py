"""The jungle's rooms."""

from content.scenery.area import Area, bake_area
from content.scenery.jungle import props

JUNGLE = Area(
    "jungle",
    props.ground,
    props.platform,
    props.ladder,
    decor={
        "T": props.elder_tree,
        "M": props.giant_mushrooms,
        "F": props.tree_fern,
        "G": props.moon_gate,
        "s": props.rune_stone,
        "f": props.fern,
        "l": props.broad_leaves,
        "b": props.bellflowers,
        "r": props.rock,
    },
    sprigs=(props.grass, props.glowcaps, props.orchid_caps, props.fiddlehead),
    post=props.root_pillar,
)

PLANS = {
    "map0301": """
           T  f  b  s    ^ M  l   ^ r F  b ^   T ^ f  s    G
        ################m###m####m###m##$###m####m#########E###
    """,
    "map0302": """
                           b    f
                        ==1===$===
          F l  M   r   ^      ^      T  ^ b   s ^  M  l   F
        ###############m##1##m###m###m####m####m###m#####E####
    """,
    "map0303": """
                                             b
                                       ==$======3=
                    f                     l
                 =1===m===           =2=========3==
          M  s      ^       ^ F b ^        ^         T  f   G
        ##########1####m####m####m####2##m####m###m#########E###
    """,
    "map0304": """
                               l       b
                           =1====m==$=====2=
          T   b r  F   ^ f     ^      ^       M ^ s   l  F
        ##############m###m#1###m####m####2##m###m######E###
    """,
    "map0305": """
          M b  F  l  G  ^ s   f ^ M  r ^  b  T  ^ l  M  b  F
        ###############m####m###m###$##m####m###m####m#####E###
    """,
    "map0306": """
                      b              f            l
                   ==1=====       =2==m===     ==$==3==
          F f  s  r    ^      M ^     ^     F ^          b T
        #############1##m###m####m#2###m###m####m###3#####E####
    """,
    "map0307": """
           T  b  M  l  s  ^ f b  G  b f ^  s  M l   T
        ##################m####m#######m####m#########E###
    """,
}


def bake(pack):
    bake_area(pack, JUNGLE, PLANS)
