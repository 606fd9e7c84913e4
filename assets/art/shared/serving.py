"""The long spoon that takes food out of the wok, the small dish that it serves onto, and the china spoon for soup.

It is the long spoon's bowl, not the finger, that must reach the dish: the dish shows the bowl's outline in its colour.
"""

from art.kit.canvas import from_child, picture
from art.kit.paint import FINE_LINE, LINE, cast_shadow, fill, gloss, gloss_arc, knob, solid, stroke, tube
from art.kit.palette import BLUE, RED, STEEL, WHITE
from art.kit.shapes import box, circle, ellipse, on_ellipse, path
from art.kit.svg import group, place
from art.kit.vessels import glazed_well

SPOON_CANVAS = (312, 146)  # With the handle's end under the finger, the bowl is at the probe.
SPOON_BOWL = from_child(SPOON_CANVAS, 56, 46)
BOWL_RADII = (52, 36)
DISH_CANVAS = (224, 146)
DISH_MIDDLE = from_child(DISH_CANVAS, 110, 76)


@picture("p1_srv_done_spoon.png", SPOON_CANVAS)
def serving_spoon():
    """A slotted spoon with a bright blue bowl, and a knob where the finger belongs."""
    holes = circle(0, 2, 3) + "".join(circle(*on_ellipse(0, 2, 23, 14, angle), 3) for angle in range(0, 360, 45))
    hollow = glazed_well(ellipse(0, 0, 43, 27), BLUE), fill(holes, BLUE.deep)
    bowl = solid(ellipse(0, 0, *BOWL_RADII), BLUE, hollow, depth=5), gloss_arc(0, 0, 47, 31, 4)
    return group(
        tube(path("M", SPOON_BOWL, "Q-50 24 -22 4T50 -26"), STEEL, 13, LINE),
        tube("M36 -20L126 -50", RED, 23, LINE),
        knob(126, -50, 19),
        place(bowl, *SPOON_BOWL),
    )


@picture("p1_srv_small_dish.png", DISH_CANVAS)
def small_dish():
    """An oblong dish, deep enough from front to back for three spring rolls."""
    face, edge = box(0, 0, 212, 124, 58), box(0, 8, 208, 124, 58)
    well = glazed_well(box(0, 2, 174, 94, 44), BLUE)
    trim = stroke(box(0, 0, 194, 109, 52), BLUE.base, FINE_LINE)
    dish = cast_shadow(edge, 6, 5), solid(edge, BLUE, depth=4), solid(face, WHITE, well, trim, depth=3)
    target = stroke(ellipse(0, 3, *BOWL_RADII), BLUE.shade, LINE, dashes=(9, 11))
    return place([dish, target, gloss("M-74 -12q6 -20 28 -25", 4)], *DISH_MIDDLE)


def china_spoon(tone, broth=None):
    """A china spoon with its scoop about the origin and its handle to the upper right, empty or full of a broth."""
    spoon = "M-48 0C-48 -26 -8 -32 22 -24Q70 -50 112 -104Q128 -114 134 -96Q100 -28 48 6C34 38 -48 40 -48 0Z"
    hollow = fill(ellipse(-4, 0, 35, 18), (broth or tone).shade), broth and fill(ellipse(-2, 2, 32, 15), broth.base)
    return group(solid(spoon, tone, hollow, depth=6, line=5), gloss("M62 -36Q92 -58 116 -92", 4))
