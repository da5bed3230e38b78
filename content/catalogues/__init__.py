"""The game's static data. `tuning` holds the knobs, `model` turns them into an expected hero, and `export` bakes."""
