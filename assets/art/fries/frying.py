"""The fries in the oil, and the strainer."""

from art.fries.sticks import FRIED, RAW, layer
from art.kit.canvas import picture, pictures
from art.kit.guides import arrow
from art.kit.paint import LINE, fill, gloss, knob, stroke, tube
from art.kit.palette import BURNT, GREEN, STEEL, TEAL
from art.kit.shapes import arc, between, ellipse, path
from art.kit.svg import clip, group, place

STRAINER_CANVAS = (250, 370)
# From the strainer's middle: the finger holds it at the grip, and the basket dips into the middle of the oil.
GRIP = (-68, 150)
BASKET = (42, -26)
BASKET_RADII = (72, 46)


@pictures("stove_French_Fries_{}.png", (310, 160), {1: RAW, 2: FRIED, 3: BURNT})
def fries_in_oil(tone):
    """A portion afloat. The fries lie alike in all three pictures, so that only their colour changes."""
    return layer(15, -5, 6, 96, 38, tone, seed=6, length=130)


def _basket(*contents):
    """A shallow wire basket about the origin."""
    across, down = BASKET_RADII
    rim = ellipse(0, 0, across, down)
    bowl = path(arc(0, 0, across, down, 180, 360), "A", across, down + 20, 0, 0, 1, -across, 0, "Z")
    wires = "".join(f"M{x - 70} -70l140 140M{x + 70} -70l-140 140" for x in range(-136, 137, 17))
    return group(
        fill(bowl, STEEL.light, 0.3),
        clip(bowl, stroke(wires, STEEL.deep, 3.5), stroke(wires, STEEL.light, 1.5)),
        stroke(bowl),
        tube(rim, STEEL, 8, shine=False),
        gloss(arc(0, 0, across, down, 200, 245), 3),
        contents,
    )


@picture("potato_jaro_tool1.png", STRAINER_CANVAS, full=True)
@picture("potato_jaro_tool.png", STRAINER_CANVAS)
def strainer(full=False):
    """A wire basket on a long handle. No hand shows where the full one goes, so an arrow points to the plate."""
    shaft = [between(BASKET, GRIP, share) for share in (0.26, 0.6, 1)]
    fries = layer(8, 0, 0, 26, 20, FRIED, seed=2, length=120), layer(4, 0, -14, 16, 12, FRIED, seed=5, length=120)
    return group(
        tube(path("M", shaft[0], "L", shaft[1]), STEEL, 12, LINE),
        tube(path("M", shaft[1], "L", shaft[2]), TEAL, 27, LINE),
        knob(*GRIP, 21),
        place(_basket(full and fries), *BASKET),
        full and arrow([(14, 84), (54, 88), (90, 110)], GREEN, 16),
    )
