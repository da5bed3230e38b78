"""The order of the campaign, and the level that it expects at each point."""

from content.catalogues import tuning

AREAS = 4
STAGES_PER_AREA = 5
STAGES_PER_DIFFICULTY = AREAS * STAGES_PER_AREA
DIFFICULTIES = (1, 2, 3)
STAGE_COUNT = STAGES_PER_DIFFICULTY * len(DIFFICULTIES)


def place_of(stage):
    """(difficulty, area, number), each counted from 1."""
    difficulty, rest = divmod(stage, STAGES_PER_DIFFICULTY)
    area, number = divmod(rest, STAGES_PER_AREA)
    return difficulty + 1, area + 1, number + 1


def level_at(stage):
    """One level for each stage at first, and more later."""
    last = STAGE_COUNT - 1
    return 1 + stage + int((tuning.LAST_LEVEL - 1 - last) * (stage / last) ** 2)


def experience_of(stage):
    """What lifts the expected hero from this stage to the next."""
    return sum(9 * level**2 + 100 for level in range(level_at(stage), level_at(stage + 1)))


def rank_at(stage, ranks):
    """Which of `ranks` successive things a stage gives out, when they are spread over the whole campaign."""
    return stage * ranks // STAGE_COUNT


def first_stage_of(rank, ranks):
    return -(-rank * STAGE_COUNT // ranks)
