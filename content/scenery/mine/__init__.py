"""Area 4: violet rock and cyan crystal. Mining is played here too."""
