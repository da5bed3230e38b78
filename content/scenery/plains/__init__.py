"""Area 1: meadows and farms above the sea."""
