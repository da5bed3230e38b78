"""The three-headed dragon. Everything here is in map points round the middle of its lair's floor."""
