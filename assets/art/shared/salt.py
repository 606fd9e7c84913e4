"""The shakers of white and of red salt, standing and in the hand."""

from art.kit.canvas import pictures
from art.kit.paint import FINE_LINE, fill, gloss, shadow, solid, speckle, stroke
from art.kit.palette import BLUE, CHARCOAL, GLASS, RED, STEEL, WHITE, YELLOW, mix
from art.kit.shapes import box, circle
from art.kit.svg import group

# The salt in each shaker, and the colour of its collar.
KINDS = {1: (WHITE, BLUE), 2: (RED.darker(0.35), YELLOW)}

# The game's salt leaves 145 above the bottom of this canvas, which is where the cap's holes are.
HELD_CANVAS = (68, 180)


@pictures("frenchfries_Movble_Salt_{}.png", HELD_CANVAS, KINDS, standing=False)
@pictures("frenchfry_btl_Salt_{}.png", (88, 122), KINDS)
def salt_shaker(kind, standing=True):
    """A plump glass shaker with a domed steel cap."""
    salt, collar = kind
    body = "M-20 -24C-24 -6 -31 8 -31 32Q-31 52 0 52Q31 52 31 32C31 8 24 -6 20 -24Z"
    level = "M-36 2Q-12 -10 4 -3T36 -2V60H-36Z"
    grains = speckle(mix(salt.deep, salt.base, 0.35), 1.7, 26, 0, 26, 25, 21, seed=3)
    contents = solid(level, salt, grains, depth=9, line=0), stroke(level, salt.deep, 2)
    holes = "".join(circle(x, y, 2.2) for x, y in ((-10, -41), (0, -39), (10, -41), (-5, -47), (5, -47)))
    return group(
        standing and shadow(5, 49, 36, 10),
        solid(body, mix(GLASS, BLUE, 0.3), contents, depth=4),
        gloss("M-16 -8Q-22 8 -22 24", 5, 0.85),
        solid("M-22 -28C-24 -62 24 -62 22 -28Z", STEEL, fill(holes, CHARCOAL.base), depth=4),
        solid(box(0, -25, 52, 13, 6), collar, depth=3, line=FINE_LINE),
    )
