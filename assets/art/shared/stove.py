"""The table-top stove, under the noodles' pot and under the pans."""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, fill, flat, gloss, shadow, solid, stroke
from art.kit.palette import CHARCOAL, GLOSS, ORANGE, RED, STEEL, TEAL, WHITE, YELLOW
from art.kit.shapes import box, circle, drop, ellipse, on_ellipse, polygon
from art.kit.svg import both_sides, group, place

CANVAS = (490, 400)


def _flame():
    return group(flat(drop(0, 0, 11), ORANGE.base, 2, RED.base), fill(drop(0, 3, 5.5), YELLOW.base))


def _knob():
    return solid(circle(0, 0, 17), RED, stroke("M0 0L6 -10", GLOSS, 4), depth=4, line=FINE_LINE)


def _ring_of_flames(y, radius_x, radius_y):
    turns = range(12, 169, 13)
    return [place(_flame(), *on_ellipse(5, y, radius_x, radius_y, turn), (90 - turn) * 0.5, 1.15) for turn in turns]


# The wok hides the inner ring, which is there for the frying pan: that stands further back.
@picture("p1_soupview_Stove.png", CANVAS, burner_y=20, rings=[(-12, 118, 60), (12, 140, 70)])
@picture("potato_Stove.png", CANVAS, burner_y=20, rings=[(-12, 118, 60), (12, 140, 70)])
@picture("noddle_Stove.png", CANVAS, burner_y=10, rings=[(-6, 140, 70)])
def stove(burner_y, rings):
    """The stove, alight. Its rings of flames, each a (y, radius_x, radius_y), show round the foot of the vessel."""
    top = polygon([(-190, -76), (190, -76), (220, 112), (-220, 112)], 34)
    return group(
        shadow(10, 168, 232, 28),
        both_sides(solid(box(165, 166, 50, 28, 10), CHARCOAL, depth=4)),
        solid(box(0, 112, 432, 112, 26), TEAL, depth=10),
        solid(top, WHITE, depth=6),
        solid(ellipse(5, burner_y, 172, 82), CHARCOAL, stroke(ellipse(5, burner_y, 160, 73), STEEL.deep, FINE_LINE)),
        (_ring_of_flames(*ring) for ring in rings),
        (place(_knob(), x, 139) for x in (-70, 0, 70)),
        gloss("M-196 130h50", 6, 0.5),
    )
