"""The hero panel, the bag and the fragment window, with the dialogs that they open."""
