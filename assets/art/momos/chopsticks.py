"""A momo between two chopsticks: the far stick with the momo, and the near stick that lies over it and its sauce."""

from art.kit.canvas import from_child, picture, pictures
from art.kit.svg import group, place
from art.momos.dish import FRIED, STEAMED, momo
from art.momos.filling import MOMO_SCALE
from art.shared.dipping import chopstick

CANVAS = (268, 80)
HELD_AT = from_child(CANVAS, 44, 39)
HELD_SCALE = MOMO_SCALE / 1.2  # The game draws the sauce this much smaller on the sticks than on the plate.


@pictures("momos_stickuse_{}.png", CANVAS, {1: STEAMED, 2: FRIED})
def momo_on_stick(tone):
    """The far stick, and the momo in front of it."""
    return group(place(chopstick(), -88, -6, -5), place(momo(tone), *HELD_AT, scale=HELD_SCALE))


@picture("momos_stick_frontpart.png", CANVAS)
def near_stick():
    """The stick in front."""
    return place(chopstick(), -92, 17, -5)
