"""A momo between two chopsticks: the far stick with the momo, and the near stick that lies over it and its sauce."""

from art.kit.canvas import from_child, picture, pictures
from art.kit.paint import FINE_LINE, fill, gloss, solid
from art.kit.palette import RED, YELLOW
from art.kit.shapes import box, polygon
from art.kit.svg import group, place
from art.momos.dish import FRIED, STEAMED, momo
from art.momos.filling import MOMO_SCALE

CANVAS = (268, 80)
HELD_AT = from_child(CANVAS, 44, 39)
HELD_SCALE = MOMO_SCALE / 1.2  # The game draws the sauce this much smaller on the sticks than on the plate.


def _chopstick():
    """A lacquered stick from its tip, at the origin, to the right."""
    stick = polygon([(0, -3.5), (214, -6), (214, 6), (0, 3.5)], 4)
    band = fill(box(182, 0, 16, 20), YELLOW.base)
    return group(solid(stick, RED, band, depth=3, line=FINE_LINE), gloss("M90 -1.5H160", 2, 0.6))


@pictures("momos_stickuse_{}.png", CANVAS, {1: STEAMED, 2: FRIED})
def momo_on_stick(tone):
    """The far stick, and the momo in front of it."""
    return group(place(_chopstick(), -88, -6, -5), place(momo(tone), *HELD_AT, scale=HELD_SCALE))


@picture("momos_stick_frontpart.png", CANVAS)
def near_stick():
    """The stick in front."""
    return place(_chopstick(), -92, 17, -5)
