"""Sources of the asset pack. See docs/content.md."""
