"""The four boss families and the dragon. Each module has a `portrait(tier)` for the windows."""
