"""The mine's rooms, and the seam where ores are dug."""

from content.scenery.area import Area, bake_area
from content.scenery.mine import props

MINE = Area(
    "mine",
    props.ground,
    props.platform,
    props.ladder,
    decor={
        "C": props.great_crystal,
        "R": props.rose_crystal,
        "T": props.tunnel,
        "S": props.spires,
        "L": props.lamp_post,
        "c": props.cart,
        "s": props.supplies,
        "r": props.rock,
    },
    sprigs=(props.shard, props.rose_shard, props.rubble, props.cave_caps),
    post=props.trestle,
)

PLANS = {
    "map0401": """
           T    s L  c   ^ S   r ^  C    ^ L s  ^ R   r    T
        ################m###m####m###m##$###m####m#########E###
    """,
    "map0402": """
                                s    L
                             =1====$===
          S r  C    L c  ^       ^        R ^  r  S^ s   L
        ################m###m#1##m###m####m####m###m#####E####
    """,
    "map0403": """
                       c                       s
                   =1====m===            ==2====$==
          R  L s      ^       ^ C   r ^        ^     S      T
        ############1###m####m####m###m####2##m###m#########E###
    """,
    "map0404": """
                             s
                          ==$====2=
                                      c
                        =1=======2==m=====
           T    r  L       ^      ^        ^ R   ^ S  r  C
        ###############m#1###m####m####m####m###m#######E####
    """,
    "map0405": """
          C r  S  L  c c ^  R  ^  T    ^ s L ^  C  r S   L
        ###############m####m###m###$##m####m###m####m###E####
    """,
    "map0406": """
                                              L
                  ==1====       =2==m==    ===$==3=
          S s  L     ^     R ^     ^     r    ^       c    T
        ############1##m###m####m2###m###m####m##3#########E###
    """,
    "map0407": """
          C  r  S   R  L  ^r          r ^ L  R   S  C
        ##################m####m#######m####m#########E###
    """,
    "map0501": """
           T    s L  c    S    L    C     L    R    c L s   T
        ########m######m######m######m######m######m######m#####
    """,
}


def bake(pack):
    bake_area(pack, MINE, PLANS)
