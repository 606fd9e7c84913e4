"""Round buttons and their white symbols. A symbol is drawn about the origin, some 40 units across."""

from art.kit.paint import flat, gloss, shadow, solid, stroke
from art.kit.palette import GLOSS, WHITE
from art.kit.shapes import arc, box, circle, polygon, star
from art.kit.svg import group, place

BUTTON_RADIUS = 45
BUTTON_CANVAS = (104, 104)  # Holds a button at scale 1 with its shadow; it grows with the scale.


def round_button(tone, symbol, scale=1):
    """A coloured disc in a white ring, with a symbol on it."""
    button = group(
        shadow(0, 6, BUTTON_RADIUS, BUTTON_RADIUS),
        solid(circle(0, 0, BUTTON_RADIUS), WHITE, depth=3),
        solid(circle(0, 0, BUTTON_RADIUS - 9), tone, depth=6, line=0),
        gloss("M-27 -13q7 -15 22 -17", 5, 0.55),
        symbol,
    )
    return place(button, scale=scale)


def white(shape):
    """A shape as a symbol: white, with softened corners."""
    return flat(shape, GLOSS, 5, GLOSS)


def white_line(shape, width=5):
    """A line as a symbol."""
    return stroke(shape, GLOSS, width)


_SPEAKER = white("M-19 -5H-12L-2 -14V14L-12 5H-19Z")
_TRIANGLE = polygon([(-9, -16), (17, 0), (-9, 16)])

HOME = white("M0 -18L19 0H13V16H5V5H-5V16H-13V0H-19Z")
STAR = white(star(0, 1, 19))
GRID = white("".join(box(x, y, 10, 10) for x in (-10, 10) for y in (-10, 10)))
VIDEO = group(white_line(box(0, 0, 40, 28, 6)), white("M-3 -4L5 0L-3 4Z"))
ARROW = white("M-17 -6H1V-16L19 0L1 16V6H-17Z")
PLAY = white(_TRIANGLE)
SKIP = group(place(white(_TRIANGLE), x, 0, scale=0.72) for x in (-10, 10))
TICK = white_line("M-16 1L-5 13L17 -12", 10)
CROSS = white_line("M-13 -13L13 13M13 -13L-13 13", 10)
POWER = white_line(arc(0, 2, 19, 19, -50, 230) + "M0 -23V-2", 7)
SOUND_ON = group(_SPEAKER, white_line("M7 -7q6 7 0 14M14 -14q12 14 0 28", 4))
SOUND_OFF = group(_SPEAKER, white_line("M8 -7L21 7M21 -7L8 7", 4.5))
GEAR = group(
    white_line(circle(0, 0, 12), 9),
    (place(white(box(0, -18, 3, 4)), turn=angle) for angle in range(0, 360, 45)),
)
SHARE = group(white_line("M10 -13L-13 0L10 13", 4), white(circle(10, -13, 4) + circle(-13, 0, 4) + circle(10, 13, 4)))
