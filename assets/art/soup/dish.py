"""The soup, what floats in it, its spoon, and the finished bowl."""

from art.kit.paint import bubble, fill, gloss, scatter, solid, tube
from art.kit.palette import RED, TEAL, WHITE, YELLOW, Tone
from art.kit.shapes import ellipse, wave
from art.kit.svg import group, place
from art.kit.vessels import Bowl
from art.shared import ingredients
from art.shared.level_card import level_card, steam

BROTH = Tone("#ffb54d", "#f0902e")
SERVING_BOWL = Bowl(radius=200, depth=196, tone=RED, dots=TEAL.base, foreshortening=0.48)


def batter_wisp():
    """A wisp of batter that has set in the broth."""
    return tube(wave((-30, 0), (30, 0), 5, 3), YELLOW.paler(0.55), 8, line=1.5, ink=BROTH.shade)


def _large_pieces():
    return [ingredients.carrot_slice(), ingredients.mushroom_slice(), ingredients.broccoli()]


def _small_pieces():
    return [ingredients.pea(), ingredients.corn_kernel(), ingredients.dice(RED, 17)]


def afloat(scale):
    """One of each thing that floats in the soup."""
    return [place(piece, scale=scale) for piece in (*_large_pieces(), *_small_pieces(), batter_wisp())]


def morsels(radius_x, radius_y, count=12, seed=3):
    """Vegetables and wisps of batter, afloat on an ellipse of broth about the origin."""
    flatness = 0.8  # What floats is seen at a slant.
    area = (0, 0, radius_x, radius_y / flatness)
    layers = (
        scatter([batter_wisp(), bubble(0, 0, 6, BROTH.light)], count, *area, seed=seed + 2, spin=30),
        scatter(_small_pieces(), count + 3, *area, seed=seed + 1),
        scatter(_large_pieces(), count - 3, *area, seed=seed, spin=40, scale=1.1),
    )
    return place(layers, scale=(1, flatness))


def soup_spoon(broth=None, tone=WHITE):
    """A china spoon with its scoop about the origin and its handle to the upper right, empty or full of a broth."""
    spoon = "M-48 0C-48 -26 -8 -32 22 -24Q70 -50 112 -104Q128 -114 134 -96Q100 -28 48 6C34 38 -48 40 -48 0Z"
    hollow = fill(ellipse(-4, 0, 35, 18), (broth or tone).shade), broth and fill(ellipse(-2, 2, 32, 15), broth.base)
    return group(solid(spoon, tone, hollow, depth=6), gloss("M62 -36Q92 -58 116 -92", 4))


@level_card(4)
def soup_dish():
    """A steaming bowl of vegetable soup with the spoon in it, about the origin."""
    soup = SERVING_BOWL.liquid(BROTH, 0.9, place(morsels(146, 56), -6, 10))
    return group(
        place(steam(62), -20, -112),
        place([SERVING_BOWL.holding(soup), place(soup_spoon(BROTH, TEAL), 98, -14, -8, 0.92)], 0, -10),
    )
