"""The long spoon that takes food out of the wok, and the small dish that it serves onto."""

from art.kit.canvas import from_child, picture
from art.kit.paint import FINE_LINE, LINE, cast_shadow, fill, flat, gloss, gloss_arc, solid, stroke, tube
from art.kit.palette import OUTLINE, STEEL, TEAL, WHITE, mix
from art.kit.shapes import box, circle, ellipse, on_ellipse, path
from art.kit.svg import group, place

SPOON_CANVAS = (312, 146)  # With the handle's end under the finger, the bowl is at the probe.
SPOON_BOWL = from_child(SPOON_CANVAS, 56, 46)
DISH_CANVAS = (224, 146)
DISH_MIDDLE = from_child(DISH_CANVAS, 110, 76)


@picture("p1_srv_done_spoon.png", SPOON_CANVAS)
def serving_spoon():
    """A slotted steel spoon with a teal handle. Its bowl is 104 x 72."""
    holes = circle(0, 2, 3) + "".join(circle(*on_ellipse(0, 2, 23, 14, angle), 3) for angle in range(0, 360, 45))
    hollow = solid(ellipse(0, 0, 43, 27), STEEL.darker(0.06), depth=-6, line=0)
    bowl = solid(ellipse(0, 0, 52, 36), STEEL, hollow, fill(holes, STEEL.deep), depth=5), gloss_arc(0, 0, 47, 31, 4)
    return group(
        tube(path("M", SPOON_BOWL, "Q-50 24 -22 4T50 -26"), STEEL, 13, LINE),
        tube("M36 -20L134 -54", TEAL, 26, LINE),
        flat(circle(130, -52.5, 4), OUTLINE, 0),
        place(bowl, *SPOON_BOWL),
    )


@picture("p1_srv_small_dish.png", DISH_CANVAS)
def small_dish():
    """An oblong dish, deep enough from front to back for three spring rolls."""
    face, edge = box(0, 0, 212, 124, 58), box(0, 8, 208, 124, 58)
    well = solid(box(0, 2, 170, 92, 44), mix(WHITE, TEAL, 0.1), depth=-5, line=0)
    trim = stroke(box(0, 0, 192, 107, 51), TEAL.base, FINE_LINE)
    dish = cast_shadow(edge, 6, 5), solid(edge, TEAL, depth=4), solid(face, WHITE, well, trim, depth=3)
    return place([dish, gloss("M-74 -12q6 -20 28 -25", 4)], *DISH_MIDDLE)
