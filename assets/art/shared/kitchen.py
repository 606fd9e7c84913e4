"""The kitchen behind every cooking step: a tiled wall, a deep counter and its cupboards.

It is drawn from the top-left corner of the screen, pale and without outlines, so that the props stand out.
"""

from art.kit.canvas import SCREEN, from_top_left, picture
from art.kit.paint import fill, stroke
from art.kit.palette import GLOSS, Tone, mix
from art.kit.shapes import box, circle, ellipse, polygon
from art.kit.svg import clip, group, place

WIDTH, HEIGHT = SCREEN
COUNTER_BACK = 142  # High enough for the dishes that the game sets furthest back.
COUNTER_FRONT = 624

MINT_TILES = Tone("#c2eadf", "#b1e2d6")
CORAL_CUPBOARDS = Tone("#f7a592", "#f08f7c")
COUNTER = Tone("#f4d09c", "#e8bd84")
COUNTER_EDGE = Tone("#e3b478", "#d9a05e")
PALE_WOOD = "#d9b184"
PALE_STEEL = "#aebfc9"
PALE_CORAL = "#f2a79a"
PALE_YELLOW = "#ffe19a"
CREAM = "#fffaf0"
SKY = "#bfe6ff"
HILLS = Tone("#a6dc8c", "#8bcf7a")


def band(top, bottom, colour):
    """A stripe across the whole screen."""
    return fill(polygon([(0, top), (WIDTH, top), (WIDTH, bottom), (0, bottom)]), colour)


def tiled_wall(tiles):
    """Rows of staggered tiles, a few of them darker."""
    return group(
        band(0, HEIGHT, mix(tiles.base, GLOSS, 0.4)),
        (
            fill(box(column * 96 + row % 2 * 48, 24 + row * 48, 90, 42, 7), tiles[(column + 3 * row) % 5 == 1])
            for row in range(3)
            for column in range(12)
        ),
    )


def cloud():
    """A small cloud about the origin."""
    return fill(box(0, 0, 76, 22, 11), GLOSS) + fill(ellipse(-4, -11, 20, 16), GLOSS)


def window():
    """A window on sunny hills, about the origin."""
    pane = box(0, 0, 230, 132, 18)
    view = (
        fill(pane, SKY),
        fill(circle(75, -32, 22), PALE_YELLOW),
        fill(ellipse(-55, 84, 110, 58), HILLS.base),
        fill(ellipse(85, 92, 110, 54), HILLS.shade),
        place(cloud(), -52, -18),
    )
    frame = stroke(pane, CREAM, 12), stroke("M0 -64V64", CREAM, 8)
    return group(clip(pane, view), frame, fill(box(0, 72, 266, 14, 7), COUNTER.shade))


def utensil_rail():
    """A spoon, a turner and a ladle that hang from a rail at the origin."""
    spoon = stroke("M0 0V68", PALE_WOOD, 8), fill(ellipse(0, 84, 15, 22), PALE_WOOD)
    slots = stroke("M-5 70v22M5 70v22", CREAM, 3, 0.6)
    turner = stroke("M0 0V62", PALE_STEEL, 6), fill(box(0, 81, 30, 42, 7), PALE_STEEL), slots
    ladle = stroke("M0 0V68", PALE_CORAL, 7), fill("M-20 68h40q0 26 -20 26t-20 -26Z", PALE_CORAL)
    return group(stroke("M-62 0H62", PALE_STEEL, 7), place(spoon, -40), turner, place(ladle, 40))


def jar(contents):
    """A storage jar that stands on the origin."""
    return group(
        fill(box(0, -35, 52, 70, 13), CREAM),
        fill(box(0, -25, 42, 40, 9), contents),
        fill(box(0, -72, 44, 15, 5), PALE_WOOD),
    )


def counter():
    """The worktop, with its planks and grain."""
    planks = "".join(f"M0 {y}H{WIDTH}" for y in (250, 366, 492))
    knots = [(60, 208, 120), (700, 312, 170), (130, 432, 150), (820, 570, 130), (380, 588, 190), (880, 204, 80)]
    grain = "".join(f"M{x} {y}q{length / 2} -8 {length} 0" for x, y, length in knots)
    return group(
        band(COUNTER_BACK, COUNTER_FRONT, COUNTER.base),
        band(COUNTER_BACK - 2, COUNTER_BACK + 14, COUNTER_EDGE.base),
        stroke(planks + grain, COUNTER.shade, 3),
        band(COUNTER_FRONT, COUNTER_FRONT + 40, COUNTER_EDGE.shade),
        band(COUNTER_FRONT - 4, COUNTER_FRONT + 4, COUNTER.light),
    )


def cupboards(paint):
    """The drawers under the worktop."""
    top = COUNTER_FRONT + 38
    drawer = fill(box(0, 83, 231, 110, 14), paint.base), fill(box(0, 56, 70, 13, 6), CREAM)
    return group(
        band(top, HEIGHT, paint.shade),
        band(top, top + 12, paint.darker(0.15).shade),
        (place(drawer, WIDTH / 2 + (index - 1.5) * 251, top) for index in range(4)),
    )


@picture("noddles_bg.png", SCREEN)
def kitchen(tiles=MINT_TILES, paint=CORAL_CUPBOARDS):
    """The whole room, with the wall tiles and the cupboards in the given tones."""
    return from_top_left(
        tiled_wall(tiles),
        place(window(), 676, 66, scale=0.78),
        place(utensil_rail(), 842, 26, scale=0.9),
        counter(),
        place(jar(PALE_CORAL), 482, COUNTER_BACK + 10, scale=0.8),
        place(jar(PALE_YELLOW), 534, COUNTER_BACK + 10, scale=0.8),
        cupboards(paint),
    )
