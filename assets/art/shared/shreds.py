"""The four shredded vegetables of the spring rolls' filling. The fried rice has the last three as well."""

from art.kit.canvas import pictures
from art.kit.paint import solid, stroke
from art.kit.palette import GREEN, ORANGE, WHITE
from art.kit.shapes import box
from art.shared.ingredients import CABBAGE, ONION_SKIN
from art.shared.wok import PIECE_CANVAS, PORTION_CANVAS, portion_on_dish


def matchstick(tone):
    """A square-cut stick of a firm vegetable."""
    return solid(box(0, 0, 44, 11, 2), tone, stroke("M-22 -4H22", tone.light, 3), depth=3, line=2, ink=tone.deep)


def ribbon(tone):
    """A frilly piece of cabbage leaf with its white rib."""
    leaf = "M-23 7Q-24 -4 -14 -5Q-10 -14 0 -10Q10 -14 14 -5Q24 -4 23 7Q0 0 -23 7Z"
    rib = stroke("M-21 5Q0 -3 21 5M-9 1l-3 -5M0 0v-7M9 1l3 -5", WHITE.base, 2, 0.85)
    return solid(leaf, tone, rib, depth=2, line=2, ink=tone.deep)


# White cabbage, carrot, green pepper and red cabbage, in the order in which they go into the wok.
CUTS = {1: (ribbon, CABBAGE), 2: (matchstick, ORANGE), 3: (matchstick, GREEN), 4: (ribbon, ONION_SKIN)}
SHREDS = {number: cut(tone) for number, (cut, tone) in CUTS.items()}


@pictures("particle_shred_{}.png", PIECE_CANVAS, SHREDS)
def falling_shred(shred):
    """One shred on its way from the dish to the wok."""
    return shred


@pictures("p1_srv_salad_dish{}.png", PORTION_CANVAS, SHREDS)
def shreds_on_dish(shred):
    """A portion, heaped."""
    return portion_on_dish(shred, 66, 1.1)
