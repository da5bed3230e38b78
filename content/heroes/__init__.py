"""The warrior and the mage: their figures, gear, movements and spells."""
