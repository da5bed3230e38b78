"""Rules that the game's code demands of the pack."""


class BrokenRule(Exception):
    """An asset that would stall or break the game."""


def require(condition, asset, rule):
    if not condition:
        raise BrokenRule(f"{asset} breaks the rule: {rule}")
