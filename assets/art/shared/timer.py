"""The timer bar that shows how long food has yet to cook: from a stopwatch to a star."""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, cast_shadow, fill, flat, gloss, solid, stroke, tube
from art.kit.palette import DOUGH, GREEN, OUTLINE, RED, STEEL, WHITE, YELLOW
from art.kit.shapes import box, circle, on_ellipse, path, star
from art.kit.svg import group, place

GROOVE = box(0, 0, 204, 28, 14)


def _stopwatch():
    """A red stopwatch about the origin."""
    marks = "".join(circle(*on_ellipse(0, 0, 15, 15, angle), 1.6) for angle in range(0, 360, 90))
    return group(
        tube("M0 -26v-6M-6 -33h12", STEEL, 5),
        solid(circle(0, 0, 28), RED, depth=4),
        flat(circle(0, 0, 20), WHITE.base, 2),
        fill(marks, OUTLINE),
        stroke("M0 -11V0l8 5", width=FINE_LINE),
    )


@picture("p1_coin_prog.png", (330, 80))
def timer_frame():
    """The empty bar. The fill is centred on the same point."""
    plaque = box(0, 0, 270, 50, 25)
    return group(
        cast_shadow(plaque, 3, 6),
        solid(plaque, WHITE, depth=4),
        solid(GROOVE, DOUGH, depth=-4, line=FINE_LINE),
        place(_stopwatch(), -133, 2),
        solid(star(134, 2, 32, waist=0.56, rounding=5), YELLOW, depth=4),
    )


@picture("p1_coin_prog_fill.png", (204, 28))
def timer_fill():
    """The full bar, striped so that its growth is easy to see."""
    stripes = "".join(path("M", x, 16, "l16 -32") for x in range(-104, 104, 24))
    bar = solid(box(0, 0, 201, 25, 12.5), GREEN, stroke(stripes, GREEN.light, 8, 0.5), depth=4, line=0)
    return group(bar, gloss("M-88 -6H84", 3, 0.6))
