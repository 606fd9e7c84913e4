"""The window's icon: the cook's face in its hat, on a round tile.

It is drawn for its own small size rather than shrunk from the cook, so that its outlines stay as thick as a prop's.
"""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, fill, gloss_arc, shadow, solid, stroke
from art.kit.palette import CHARCOAL, GLOSS, RED, WHITE, YELLOW
from art.kit.shapes import circle, ellipse
from art.kit.svg import both_sides, group, place
from art.shared.panda import BLUSH, PAD, PUPIL

CANVAS = (128, 128)
TILE_RADIUS = 58


def _face():
    """The panda's head about the middle of its face, 80 wide, with the chin at 30."""
    ear = solid(circle(0, 0, 13), CHARCOAL, fill(circle(0, -1, 6), PAD), depth=3)
    head = "M0 -26C30 -26 40 -7 40 5C40 21 25 30 0 30C-25 30 -40 21 -40 5C-40 -7 -30 -26 0 -26Z"
    eye = group(fill(circle(0, 0, 5), GLOSS), fill(circle(0.5, 1, 3.2), PUPIL), fill(circle(-1, -1, 1.3), GLOSS))
    return group(
        both_sides(place(ear, 32, -17)),
        solid(head, WHITE, depth=5),
        both_sides(
            place(fill(ellipse(0, 0, 10, 12), CHARCOAL.base), 17, 2, -24),
            fill(ellipse(29, 15, 6, 4), BLUSH, 0.85),
        ),
        (place(eye, side * 16, 2) for side in (-1, 1)),
        solid("M-5 10Q0 7 5 10Q5 14 0 15Q-5 14 -5 10Z", CHARCOAL, depth=1.5, line=2),
        stroke("M0 15V18M-9 17Q-4.5 22 0 18Q4.5 22 9 17", width=FINE_LINE),
    )


def _toque():
    """A cook's hat whose brim sits on the origin."""
    puff = "M-22 -6L-24 -16C-42 -18 -40 -44 -20 -40C-16 -54 16 -54 20 -40C40 -44 42 -18 24 -16L22 -6Z"
    brim = "M-24 -10Q0 -14 24 -10L25 4Q0 -1 -25 4Z"
    return group(
        solid(puff, WHITE, stroke("M-12 -10q-5 -7 -4 -15M0 -12v-15M12 -10q5 -7 4 -15", WHITE.shade, 2.5), depth=4),
        solid(brim, WHITE, stroke("M-25 -3Q0 -8 25 -3", RED.base, 4), depth=3),
    )


@picture("icon.png", CANVAS)
def icon():
    """The cook on a yellow tile, which stands out on a dark panel as well as on a pale one."""
    return group(
        shadow(2, 4, TILE_RADIUS, TILE_RADIUS),
        solid(circle(0, 0, TILE_RADIUS), YELLOW, depth=6),
        gloss_arc(0, 0, TILE_RADIUS - 9, TILE_RADIUS - 9, 6),
        place(_face(), 0, 16),
        place(_toque(), 2, -8, 4),
    )
