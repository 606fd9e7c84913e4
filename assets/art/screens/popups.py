"""The frame of the level loading screen and the exit popup, and the questions of the two popups.

A question needs no reading: above each button, the panda shows what that button leads to.
"""

from dataclasses import replace

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, cast_shadow, fill, flame, solid, stroke, text
from art.kit.palette import BLUE, CHARCOAL, GREEN, OUTLINE, RED, WOOD, YELLOW
from art.kit.shapes import box, circle, polygon
from art.kit.svg import both_sides, clip, group, place
from art.screens.chef import chef_head, wok_of_noodles
from art.screens.grid import framed_paper
from art.shared import ingredients
from art.shared.panda import CHEERFUL, PAW_ON_BELLY, PAW_WAVING, Pose, panda, panda_head

# Stretched to 1.5 times its height it covers the screen, and so takes every touch that misses a button.
VEIL_CANVAS = (1040, 520)

STRIP_WIDTH = 896  # Between the widths of the two screens' strips.
PAPER_TOP = -186
SHELF_Y = 58  # The strip's cards stand on it.
PERCENT = (-6, 84)  # Where the level loading screen writes on its picture.


@picture("Exit_tranceperite_bg_New_tovin.png", VEIL_CANVAS)
def veil():
    """Dims the backdrop a little."""
    return fill(box(0, 0, *VEIL_CANVAS), BLUE.shade, 0.22)


def _vegetables():
    """A heap for either lower corner of the frame, where neither screen has a button."""
    left = (ingredients.cabbage(), -402, 292), (ingredients.tomato(), -338, 316), (ingredients.carrot(), -398, 334, -6)
    right = (
        (ingredients.bell_pepper(YELLOW), 404, 296),
        (ingredients.mushroom(), 340, 312),
        (ingredients.chilli(), 398, 334),
    )
    return group(place(*thing, scale=0.76) for thing in (*left, *right))


@picture("Exit_popup_New_tovin.png", (980, 760))
def popup_frame():
    """A board with a shelf for the strip, and the cook looking over its top."""
    paw = solid(circle(0, 0, 24), CHARCOAL, stroke("M-7 8v10M7 8v10", CHARCOAL.light, FINE_LINE), depth=4)
    shelf = box(0, SHELF_Y, STRIP_WIDTH, 16)
    return group(
        place(chef_head(), 0, PAPER_TOP - 68, scale=0.44),
        framed_paper(STRIP_WIDTH, PAPER_TOP, 350),
        cast_shadow(shelf, 0),
        solid(shelf, WOOD, depth=4, line=FINE_LINE),
        both_sides(place(paw, 92, PAPER_TOP - 20)),
        _vegetables(),
    )


@picture("Loading_bg_picture_New_tovin.png", (400, 220))
def wok_on_the_flame():
    """The next dish is on its way. Under the wok is the dark plate on which the white percentage stands."""
    flames = [place(flame(), x, 54 - abs(x) * 0.2, x * 0.35, 1.2) for x in (-66, 66, -33, 33, 0)]
    return group(
        place([place(wok_of_noodles(), 0, -20, scale=0.56), flames], PERCENT[0], -2),
        solid(box(*PERCENT, 136, 42, 21), CHARCOAL, depth=3, line=FINE_LINE),
    )


def _bubble(width, height, tone, *contents, points_right=False):
    """A speech bubble about the origin that points at a button below it, or else to its right."""
    body = box(0, 0, width, height, 28)
    tip = fill(polygon([(-16, 0), (0, 17), (16, 0)]), tone.shade)
    tail = place(tip, width / 2, 0, -90) if points_right else place(tip, 0, height / 2)
    pale = tone.paler(0.62).base
    return group(fill(body, pale), clip(body, contents), stroke(body, tone.shade), tail)


def _waving():
    """The panda waves goodbye."""
    return place(panda(replace(CHEERFUL, tilt=-6, left_paw=PAW_ON_BELLY, right_paw=PAW_WAVING)), 0, 150)


def _asleep():
    """The panda's head, snoring."""
    snores = [text("z", x, y, size, line=8) for x, y, size in ((188, -110, 90), (236, -176, 120))]
    return group(place(panda_head(Pose(eyes=0)), -20, 30, -12), snores)


def _cooking():
    """The cook behind its wok."""
    return group(place(chef_head(), 0, 10, scale=0.8), place(wok_of_noodles(), 0, 170, scale=0.95))


def leave_answer(points_right=False):
    """The bubble of the button that leaves a dish."""
    leaving = place(_waving(), -46, 10, scale=0.3), text("Bye!", 66, 0, 34, RED.shade, 0.6, RED.shade)
    return _bubble(232, 120, RED, leaving, points_right=points_right)


def stay_answer(points_right=False):
    """The bubble of the button that goes back to the dish."""
    staying = place(_cooking(), -56, 4, scale=0.26), text("Cook!", 56, 0, 34, GREEN.deep, 0.6, GREEN.deep)
    return _bubble(232, 120, GREEN, staying, points_right=points_right)


@picture("Exit_text_frame_New_tovin.png", (600, 150))
def leave_question():
    """Goodbye, or cook on?"""
    return group(
        place(leave_answer(), -156, -6),
        place(stay_answer(), 144, -6),
        text("?", -6, -4, 72, YELLOW.base, 5),
    )


@picture("QuitPopup.png", (580, 560))
def quit_question():
    """To bed, or cook on?"""
    return group(
        framed_paper(520, -250, 166),
        text("Quit the game?", 0, -212, 44, OUTLINE, 0.8),
        place(_bubble(212, 164, RED, place(_asleep(), -6, 6, scale=0.37)), -122, -90),
        place(_bubble(212, 164, GREEN, place(_cooking(), 0, 0, scale=0.35)), 118, -90),
    )
