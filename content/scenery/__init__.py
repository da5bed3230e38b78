"""The places: four areas with their rooms and parallax planes, the home village, and the weather."""
