"""The soup, what floats in it, its spoon, and the finished bowl."""

from art.kit.paint import bubble, scatter, tube
from art.kit.palette import RED, TEAL, YELLOW, Tone
from art.kit.shapes import wave
from art.kit.svg import group, place
from art.kit.vessels import Bowl
from art.shared import ingredients
from art.shared.level_card import level_card, steam
from art.shared.serving import china_spoon

BROTH = Tone("#ffb54d", "#f0902e")
SERVING_BOWL = Bowl(radius=200, depth=196, tone=RED, dots=TEAL.base, foreshortening=0.48)


def batter_wisp():
    """A wisp of batter that has set in the broth."""
    return tube(wave((-30, 0), (30, 0), 5, 3), YELLOW.paler(0.55), 8, line=1.5, ink=BROTH.shade)


def _large_pieces():
    """The vegetables by which the soup is known."""
    return [ingredients.carrot_slice(), ingredients.mushroom_slice(), ingredients.broccoli()]


def _small_pieces():
    """The vegetables that fill the gaps."""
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


@level_card(4)
def soup_dish():
    """A steaming bowl of vegetable soup with the spoon in it, about the origin."""
    soup = SERVING_BOWL.liquid(BROTH, 0.9, place(morsels(146, 56), -6, 10))
    return group(
        place(steam(62), -20, -112),
        place([SERVING_BOWL.holding(soup), place(china_spoon(TEAL, BROTH), 98, -14, -8, 0.92)], 0, -10),
    )
