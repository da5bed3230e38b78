"""Finds the content modules, runs those that changed and gathers their work into one pack."""
