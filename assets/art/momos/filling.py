"""The wrappers, the vegetables that go into them, and the folded momos."""

from art.kit.canvas import from_child, picture, pictures
from art.kit.paint import LINE, fill, gloss, scatter, shadow, solid, tube
from art.kit.palette import BLUE, BURNT, GREEN, ORANGE, RED, STEEL
from art.kit.shapes import arc, blob, ellipse, path
from art.kit.svg import group, place
from art.kit.vessels import Bowl
from art.momos.dish import FRIED, STEAMED, momo
from art.shared.ingredients import CABBAGE, corn_kernel, dice, pea, ring_slice, strip
from art.shared.wrapper_machine import dough_round

MOMO_CANVAS = (104, 96)
MOMO_SCALE = 0.74
WRAPPER_DROP = 12  # Below the middle of its canvas, so that the pile lies in the well of the plate.

SPOON_CANVAS = (238, 190)
SPOON_HEAD = from_child(SPOON_CANVAS, 39, 39)  # Where the game puts the spoonful.
SPOON_END = (96, -72)


@pictures("momos_complete{}.png", MOMO_CANVAS, {1: STEAMED, 2: FRIED, 3: BURNT})
def single_momo(tone):
    """A momo as it sits on a plate or in the pan."""
    return place([shadow(3, 46, 58, 14), momo(tone)], scale=MOMO_SCALE)


@picture("Momo_Roll.png", (148, 116))
def wrapper():
    """A thin round of dough."""
    return place(dough_round(70), 0, WRAPPER_DROP)


def vegetables(radius_x, radius_y, count, scale):
    """A heap of chopped cabbage, carrot, pepper, peas and corn about the origin."""
    pieces = [strip(CABBAGE, 30), dice(ORANGE, 17), pea(), dice(RED, 15), corn_kernel(), ring_slice(), dice(ORANGE, 15)]
    return group(
        solid(blob(0, 0, radius_x, radius_y, seed=2, wobble=0.05), CABBAGE, depth=5, line=2, ink=GREEN.deep),
        scatter(pieces, count, 0, -2, radius_x * 0.88, radius_y * 0.84, seed=4, spin=50, scale=scale),
    )


@picture("Momo_Veg.png", (100, 84))
def filling():
    """A spoonful in the middle of a wrapper."""
    return place([shadow(3, 7, 39, 21), vegetables(36, 22, 17, 0.78)], 0, WRAPPER_DROP - 6)


@picture("Momos_Bowl.png", (250, 230))
def bowl_of_filling():
    """The bowl, heaped with vegetables."""
    bowl = Bowl(radius=116, depth=116, tone=BLUE, dots=RED.base, foreshortening=0.46)
    return place(bowl.holding(place(vegetables(100, 54, 80, 1.05), 0, -4)), 0, -16)


@picture("momos_Spoone.png", SPOON_CANVAS)
def spoon():
    """A steel spoon with a red grip."""
    return group(
        tube(path("M", SPOON_HEAD, "Q", -30, 20, 30, -24), STEEL, 13, LINE),
        tube(path("M", 10, -10, "L", SPOON_END), RED, 22, LINE),
        place([solid(ellipse(0, 0, 36, 29), STEEL, depth=4), fill(ellipse(0, -1, 28, 20), STEEL.shade)], *SPOON_HEAD),
        place(gloss(arc(0, 0, 30, 24, 100, 150), 3), *SPOON_HEAD),
    )


@picture("momos_spoon_Veg.png", (76, 68))
def spoonful():
    """The vegetables in the spoon."""
    return place(vegetables(27, 19, 12, 0.72), 0, -6)
