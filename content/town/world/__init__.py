"""The world map: its pictures, its flags and its panels."""
