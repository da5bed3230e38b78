"""The home town, by day and by night."""
