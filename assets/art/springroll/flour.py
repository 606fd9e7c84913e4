"""The scoop of flour for the wrappers' batter."""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, LINE, cast_shadow, fill, gloss, solid, speckle, stroke, tube
from art.kit.palette import BLUE, OUTLINE, WHITE, WOOD
from art.kit.shapes import blob, circle
from art.kit.svg import group, place

TROUGH = "M0 0C0 -42 50 -58 120 -56Q154 -56 154 -28V28Q154 56 120 56C50 58 0 42 0 0Z"
HANDLE = "M156 0H244"
CARRIED_LIP = (-70, -116)  # Tipped, this point lies on the flour's emitter.


def _scoop():
    """A blue scoop with a heap of flour, from its lip at the origin to its handle on the right."""
    hollow = place(solid(TROUGH, BLUE.paler(0.45), depth=-8, line=FINE_LINE), scale=(0.9, 0.78))
    grains = speckle(WHITE.shade, 1.7, 22, 72, 0, 46, 30), stroke("M58 -14q14 -10 30 0M46 14q16 10 34 6", WHITE.shade)
    return group(
        tube(HANDLE, WOOD, 28, LINE),
        fill(circle(240, 0, 4.5), OUTLINE),
        solid(TROUGH, BLUE, depth=6),
        hollow,
        solid(blob(70, -2, 60, 41, seed=3, wobble=0.07, lobes=11), WHITE, grains, depth=8, line=FINE_LINE),
        gloss("M104 -49h22", 4),
    )


@picture("springroll_flourtool.png", (290, 160))
def resting_scoop():
    """The scoop as it lies on the counter."""
    return place([cast_shadow(TROUGH, 8, 10), _scoop()], -132, -22, 11)


@picture("springroll_flourtool_move.png", (220, 280))
def carried_scoop():
    """The scoop in the hand, with its handle down towards the finger."""
    return place(_scoop(), *CARRIED_LIP, 65)
