"""The medal collection's art: see ../make_collection.py."""
