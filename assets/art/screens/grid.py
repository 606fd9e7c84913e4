"""The level grids: a market stall on which the cards scroll, the badge of a new dish, and the icon ad's frame."""

import itertools

from art.kit.canvas import picture, pictures
from art.kit.paint import FINE_LINE, cast_shadow, fill, flat, gloss, solid, sparkle, stroke, text
from art.kit.palette import BLUE, GLOSS, ORANGE, RED, STEEL, WHITE, WOOD, YELLOW, Tone
from art.kit.shapes import box, circle, ellipse, path, scallop, star, wave
from art.kit.svg import fade, group, place

BACKDROP_CANVAS = (1140, 772)  # The level loading screen shows it off centre.
PAPER = Tone("#fff4dc", "#f7e2bb")

# The list's window is the canvas less 100 above and 50 below. At this height it shows the third row in part, which
# invites scrolling, and little of a card can be hidden where a tap still counts.
BOARD_CANVAS = (984, 820)
WINDOW_TOP = 100 - BOARD_CANVAS[1] / 2
WINDOW_BOTTOM = BOARD_CANVAS[1] / 2 - 50


def _silhouettes():
    """Small white things from the kitchen, each about the origin."""
    bowl = fill("M-30 0H30Q28 22 12 27V32H-12V27Q-28 22 -30 0Z", GLOSS)
    wisps = stroke("".join(wave((x, -9), (x, -31), 3, 2) for x in (-13, 0, 13)), GLOSS, 4.5)
    hat = fill(scallop(0, -10, 24, 13, 6), GLOSS), fill(box(0, 10, 34, 18) + box(0, 27, 36, 8, 3), GLOSS)
    spoon = stroke("M0 -8V32", GLOSS, 7), fill(ellipse(0, -18, 11, 16), GLOSS)
    fork = stroke("M0 -8V32", GLOSS, 7), stroke("M-9 -32v14q0 10 9 10t9 -10v-14M0 -32v22", GLOSS, 5)
    cutlery = place(fork, -16), place(spoon, 16)
    return [group(bowl, wisps), group(hat), group(cutlery), fill(star(0, 0, 24, rounding=5), GLOSS)]


@picture("LVL_Sc_bg_tovin.png", BACKDROP_CANVAS)
def backdrop():
    """Sky-blue paper, printed with white kitchen things."""
    prints = itertools.cycle(_silhouettes())
    points = [(column * 150 + row % 2 * 75 - 600, row * 112 - 336) for row in range(7) for column in range(9)]
    dots = fill("".join(circle(x + 75, y, 5) for x, y in points), GLOSS)
    return group(
        fill(box(0, 0, *BACKDROP_CANVAS), BLUE.paler(0.45).base),
        fade(0.5, dots, (place(next(prints), x, y, (x + y) % 40 - 20) for x, y in points)),
    )


def framed_paper(width, top, bottom, rim=18):
    """Dotted paper of that width between two heights, in a wooden frame around it."""
    middle, height = (top + bottom) / 2, bottom - top
    frame = box(0, middle, width + 2 * rim, height + 2 * rim, 26 + rim)
    rows = enumerate(range(int(top) + 24, int(bottom), 44))
    dots = [circle(x + row % 2 * 26, y, 5) for row, y in rows for x in range(-width // 2, width // 2, 52)]
    return group(
        cast_shadow(frame, 4, 6),
        solid(frame, WOOD, depth=6),
        solid(box(0, middle, width, height, 26), PAPER, fill("".join(dots), PAPER.shade), depth=-8, line=FINE_LINE),
    )


def _awning(width, top, bottom, stripes=13):
    """Red and white cloth whose scalloped hem reaches down to `bottom`."""
    pitch, hem = width / stripes, 22
    cloths = []
    for stripe in range(stripes):
        left = stripe * pitch - width / 2
        curve = ("A", pitch / 2, hem, 0, 0, 1, left, bottom - hem)
        cloth = path("M", left * 0.96, top, "H", (left + pitch) * 0.96, "L", left + pitch, bottom - hem, curve, "Z")
        cloths.append(solid(cloth, WHITE if stripe % 2 else RED, depth=5, line=FINE_LINE))
    return group(cloths)


@picture("popup_New_tovin.png", BOARD_CANVAS)
def board():
    """The stall. Its paper is as high as the list's window, so the cards slide away under the frame."""
    return group(framed_paper(926, WINDOW_TOP - 1, WINDOW_BOTTOM + 1), _awning(976, -378, WINDOW_TOP - 1))


@picture("scrool_base_New_tovin.png", (24, 500))
def scroll_track():
    """The groove in which the indicator runs."""
    return flat(box(0, 0, 16, 490, 8), WOOD.light, FINE_LINE, WOOD.shade)


@picture("scrool_use_New_tovin.png", (30, 72))
def scroll_indicator():
    """The bead that shows how far the list is scrolled."""
    return group(solid(box(0, 0, 24, 66, 12), ORANGE, depth=4, line=FINE_LINE), gloss("M-4 -21v14", 4))


@pictures("New_{}_tovin_tovin.png", (104, 104), {1: (-16, 0.92), 2: (-10, 1), 3: (-4, 0.96)})
def new_badge(pose):
    """A golden seal that rocks and swells, with a glint that wanders along it."""
    turn, scale = pose
    seal = solid(star(0, 0, 44, points=12, waist=0.8, rounding=4), YELLOW, depth=5, line=FINE_LINE)
    word = text("NEW", 0, 1, 25, RED.shade, 1, RED.shade)
    return group(place([seal, word], turn=turn, scale=scale), sparkle(4 * turn + 40, -24, 9 * scale))


@picture("AD-iconKitty_Bath_Day.png", (120, 136))
def icon_ad_frame():
    """A plain frame, marked as advertising, around the 100 x 100 square that the ad covers."""
    return group(
        solid(box(0, 0, 114, 132, 16), WHITE, depth=3, line=FINE_LINE),
        fill(box(0, -10, 100, 100, 10), STEEL.base),
        text("Ad", 0, 52, 19, STEEL.deep),
    )
