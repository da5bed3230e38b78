"""The plains' rooms. The arena is fought in the first."""

from content.kit.rig import Rig
from content.scenery import buildings
from content.scenery.area import Area, bake_area
from content.scenery.plains import props

PLAINS = Area(
    "plains",
    props.ground,
    props.platform,
    props.ladder,
    decor={
        "T": props.oak,
        "C": props.cherry,
        "P": props.poplar,
        "H": props.cottage,
        "S": props.standing_stones,
        "W": "windmill",
        "b": props.bush,
        "r": props.rock,
        "f": props.fence,
        "h": props.haystack,
        "s": props.sunflowers,
        "i": props.signpost,
    },
    sprigs=(props.grass, props.grass, props.daisies, props.buttercups, props.pebble),
)

PLANS = {
    "map0101": """
          T b    i     ^  f  s W  ^h    b  ^  P r  ^  C
        #################m###m####m##$##m####m##m#####E###
    """,
    "map0102": """
                              b    s
                            =1===$====
           P b  C    r   ^     ^       f^  s H   ^ b    P   T
        ################m##m#1###m####m####m####m###m######E###
    """,
    "map0103": """
                         r                       b
                       ==m==1=               =2====$===
          H  s f   P     ^      T b  ^   h h     ^    ^     P C
        #################m##1###m###m####m####2##m####m#####E####
    """,
    "map0104": """
                                       P
                                  =2==$==
                            b
                          =1=======2==m===
          r T    b   i   ^     ^     r    ^    S  ^  b   T
        ################m##1#m####m#####m####m####m#######E###
    """,
    "map0105": """
          W h   f  s s   ^  H  b ^ f   ^ h  P  W^  s f  ^   T b
        ################m###m#####m###m####m##$#m####m###m####E###
    """,
    "map0106": """
                     s            b             r
                   =1=====      ==m=2==      =3==$==
          C b  r P      ^     C   ^     b ^ P     ^    C  i
        ############1####m###m####m#2##m###m##3##m#######E###
    """,
    "map0107": """
          T b  r  P   S    ^ b  r S r   ^   S  b P   T
        ##################m####m#######m####m#########E###
    """,
}


def _windmill(pack):
    rig = Rig(pack, "windmill")
    rig.bone("tower", buildings.mill_tower)
    rig.bone("sails", buildings.mill_sails, at=buildings.MILL_HUB)
    rig.movement("idle", 240, loop=True).track("sails", r=[(0, 0), (240, 90)])
    rig.save(loops=["idle"])


def bake(pack):
    _windmill(pack)
    bake_area(pack, PLAINS, PLANS)
