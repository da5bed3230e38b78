"""The arena and the notice board."""
