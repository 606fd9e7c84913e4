"""The table-top stove, under the noodles' pot and under the pans."""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, flame, gloss, shadow, solid, stroke
from art.kit.palette import CHARCOAL, GLOSS, RED, STEEL, TEAL, WHITE
from art.kit.shapes import box, circle, ellipse, on_ellipse, polygon
from art.kit.svg import both_sides, group, place

CANVAS = (490, 400)


def _dial():
    """A small red dial about the origin."""
    return solid(circle(0, 0, 17), RED, stroke("M0 0L6 -10", GLOSS, 4), depth=4, line=FINE_LINE)


def stove_case(tone, back, front, foot):
    """A white top that reaches from y = `back` to `front`, on a case in this tone that reaches down to `foot`."""
    return group(
        shadow(10, foot, 232, 26),
        both_sides(solid(box(165, foot - 2, 50, 28, 10), CHARCOAL, depth=4)),
        solid(box(0, front, 432, 2 * (foot - front), 26), tone, depth=10),
        solid(polygon([(-190, back), (190, back), (220, front), (-220, front)], 34), WHITE, depth=6),
    )


def burner(radius_y):
    """The black ring on which a vessel stands, about the origin."""
    return solid(
        ellipse(0, 0, 172, radius_y), CHARCOAL, stroke(ellipse(0, 0, 160, radius_y - 9), STEEL.deep, FINE_LINE)
    )


def _ring_of_flames(y, radius_x, radius_y):
    """Flames along the near half of an ellipse, leaning outwards."""
    turns = range(12, 169, 13)
    return [place(flame(), *on_ellipse(5, y, radius_x, radius_y, turn), (90 - turn) * 0.5, 1.15) for turn in turns]


# The wok hides the inner ring, which is there for the frying pan: that stands further back.
@picture("p1_soupview_Stove.png", CANVAS, burner_y=20, rings=[(-12, 118, 60), (12, 140, 70)])
@picture("potato_Stove.png", CANVAS, burner_y=20, rings=[(-12, 118, 60), (12, 140, 70)])
@picture("noddle_Stove.png", CANVAS, burner_y=10, rings=[(-6, 140, 70)])
def stove(burner_y, rings):
    """The stove, alight. Its rings of flames, each a (y, radius_x, radius_y), show round the foot of the vessel."""
    return group(
        stove_case(TEAL, back=-76, front=112, foot=168),
        place(burner(82), 5, burner_y),
        (_ring_of_flames(*ring) for ring in rings),
        (place(_dial(), x, 139) for x in (-70, 0, 70)),
        gloss("M-196 130h50", 6, 0.5),
    )
