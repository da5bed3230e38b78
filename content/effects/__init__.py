"""What the battle shows over the fighters: hits, numbers, loot, banners and touch marks."""
