"""Area 2: ochre dunes and the ruins in them. The tutorial is played here too."""
