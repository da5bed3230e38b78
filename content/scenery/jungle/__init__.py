"""Area 3: a deep teal forest of glowing plants."""
