"""The knobs that balance the game. Stages are counted in the order of play, from 0 to 59."""

# The hero whom each stage expects.
LAST_LEVEL = 90
STAR_FROM_STAGE = {2: 1, 3: 12, 4: 30, 5: 45}
PARTNER_FROM_STAGE = 2
GEAR_LAG_STAGES = 2  # how long ago the gear he wears was new
STRENGTHENING = 4
GEMS_WORN = 2
RECOMMENDED_POWER_SHARE = 0.95

# The damage he deals in a second of fighting, in multiples of his attack. A chain of blows deals 3.3 while in reach.
OWN_DAMAGE_RATE = 2.4
PARTNER_DAMAGE_RATE = 1.6
SKILL_GAIN_PER_LEVEL = 0.008

# Seconds of that damage which a foe lasts.
MONSTER_SECONDS = 2.0
MINING_RAT_SECONDS = 3.0
ELITE_SECONDS = 16
BOSS_SECONDS = 44
DRAGON_SECONDS = 42
HIDDEN_BOSS_SECONDS = 20
RUSH_SHARE = 0.7  # three stars need three bosses down in 90 seconds

# The share of his hit points that one full blow takes.
MONSTER_BLOW = 0.06
ELITE_BLOW = 0.18  # elites only ever strike at half strength
BOSS_BLOW = 0.12
DRAGON_BLOW = 0.11
FEROCITY = (1, 1.3, 1.6)  # multiplies them all, by difficulty

# The length of a room. Where monsters come out tougher than planned, it holds fewer.
ROOM_SECONDS = (30, 31, 32)  # by difficulty
SECONDS_TO_REACH_A_MONSTER = 1.5
MONSTERS_PER_ROOM = (4, 13)
MONSTERS_AT_ONCE = (4, 5, 6)  # by difficulty

# The side modes, by difficulty: the campaign stage whose hero they expect.
RUSH_STAGES = (10, 28, 48)
MINING_STAGES = (4, 24, 44)
ORE_HITS = (14, 20, 28)

# Earnings.
EXPERIENCE_SHARE = 0.72  # of what lifts the hero to the next stage's level; missions, boosts and rushes give the rest
RUSH_EXPERIENCE_SHARE = 1.0
STAGE_GOLD = 700
STAGE_GOLD_PER_LEVEL = 170
MONSTER_GOLD = (12, 40, 88)  # by tier
BOSS_GOLD = (180, 720, 1800)
ORE_GOLD = (160, 400, 1000)
STAGE_DIAMONDS = (40, 60, 80)  # by difficulty, for the first clear
AREA_BADGES = (10, 25, 40)
