"""The fried fries on their plate and in the hand, and the ketchup."""

from art.fries.sticks import FRIED, fry, layer, lying_fry
from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, gloss, shadow, solid
from art.kit.palette import RED
from art.kit.svg import group, place
from art.shared.dips import dip_bowl

SERVING_CANVAS = (320, 190)
HELD_CANVAS = (90, 170)


@picture("Plate_French_Fries_fried_3.png", SERVING_CANVAS)
def last_fries():
    """The last two, in the middle of the plate, where the game takes them from."""
    return group(shadow(2, 12, 54, 14), lying_fry(-6, 6, -20), lying_fry(8, 4, 24, seed=3))


@picture("Plate_French_Fries_fried_1.png", SERVING_CANVAS)
def one_portion():
    """A low heap."""
    return group(shadow(2, 18, 92, 30), layer(12, -2, 8, 56, 24, FRIED, seed=4))


@picture("Plate_French_Fries_fried_2.png", SERVING_CANVAS)
def two_portions():
    """A high heap, which hides the low one."""
    return group(
        shadow(2, 18, 136, 44),
        layer(28, -4, 6, 102, 36, FRIED, seed=1),
        layer(13, -2, -14, 66, 20, FRIED, seed=7),
        layer(4, 0, -34, 22, 10, FRIED, seed=2),
    )


@picture("Plate_French_Fries_fried_31move.png", HELD_CANVAS, dipped=True)
@picture("Plate_French_Fries_fried_3move.png", HELD_CANVAS)
def held_fry(dipped=False):
    """One fry. Its lower end is the one that meets the ketchup."""
    coat = "M-17 14Q-9 4 -2 14T17 8Q22 40 19 60Q16 76 0 76T-19 60Q-21 36 -17 14Z"
    ketchup = solid(coat, RED, depth=5, line=FINE_LINE), gloss("M-10 26v18", 4)
    return place([fry(136), dipped and ketchup], turn=12)


@picture("frenchfries_Sauce.png", (170, 150))
def ketchup_bowl():
    """A bowl of ketchup."""
    return place(dip_bowl(radius=72), 0, -8)
