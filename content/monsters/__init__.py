"""The regular monsters, the mining rats and the ores."""
