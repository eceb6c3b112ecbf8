"""The generator of the outdoor park's clip library (assets/library/park.json)."""
