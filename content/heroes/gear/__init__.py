"""What heroes wear. `SWORDS`, `STAVES` and `HATS` list it in image order; the catalogue takes its names and icons here."""
