"""The thirteen characters as pictures for the collection's art (hints, the group photo, the
wall picture), put together from characters.json's drawings the way SmallPerson shows them
(tools/art/make_characters.py). A figure's origin is at its feet."""
import make_characters as mc

_BY_ID = None


def _outfits():
    global _BY_ID
    if _BY_ID is None:
        _, _BY_ID, _ = mc.build()
    return _BY_ID


def pose(skin, outfit=None, look="Normal", arms=0.0, legs=0.0, hat=None):
    """A character's drawing items: `arms` raises both arms by that many degrees."""
    return mc.pose(skin, outfit or skin + 10, look, hat=hat, arm_l=arms, arm_r=-arms,
                   leg_l=legs, leg_r=-legs, by_id=_outfits())


def figure(skin):
    return "coll.Figure%d" % skin


def cheering(skin):
    return "coll.Cheer%d" % skin


def build(lib):
    for skin in range(1, 14):
        lib.add(figure(skin), {"content": pose(skin, look="Happy", arms=30)},
                "character %d standing, smiling, in its own clothes" % skin)
        lib.add(cheering(skin), {"content": pose(skin, look="Happy", arms=100, legs=12)},
                "character %d cheering, arms up" % skin)
