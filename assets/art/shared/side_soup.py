"""The small bowl of soup beside the spring rolls and the rice, and its spoon."""

from art.kit.canvas import from_child, picture
from art.kit.paint import gloss, knob, scatter, solid, sparkle, stroke
from art.kit.palette import GLOSS, PURPLE, RED, YELLOW, Tone
from art.kit.shapes import ellipse, wave
from art.kit.svg import place
from art.kit.vessels import Bowl
from art.shared import ingredients
from art.shared.serving import china_spoon

CANVAS = (176, 140)
BOWL = Bowl(radius=84, depth=80, tone=PURPLE, dots=RED.base, foreshortening=0.48)
RIM_Y = -19
SOUP_Y = from_child(CANVAS, 88, 82)[1]
TOMATO_SOUP = Tone("#ff8a4a", "#ec6636")

SPOON_CANVAS = (112, 132)
SCOOP = from_child(SPOON_CANVAS, 30, 20)


@picture("eattingview_rv_p6_soupbowl.png", CANVAS)
def bowl():
    """The whole empty bowl."""
    return place(BOWL.holding(), 0, RIM_Y)


@picture("eattingview_rv_p6_soupbowl_front.png", CANVAS)
def bowl_front():
    """The near wall, behind which the soup sinks."""
    return place(BOWL.front(), 0, RIM_Y)


@picture("eattingview_rv_p6_soup.png", (160, 200))
def soup():
    """Tomato soup with peas, corn and herbs. No hand points at it, so it steams and twinkles to be noticed."""
    morsels = [ingredients.pea(), ingredients.corn_kernel(), ingredients.herb_leaf(), ingredients.corn_kernel()]
    afloat = place(scatter(morsels, 14, 0, 4, 80, 34, seed=2, scale=0.95), scale=(0.72, 0.62))
    wisps = "".join(wave((x, -22), (x, top), 5, 3) for x, top in ((-30, -72), (-2, -86), (26, -72)))
    steam = stroke(wisps, GLOSS, 7, 0.85), sparkle(-56, -52, 11, YELLOW.base), sparkle(52, -60, 8, YELLOW.base)
    return place([BOWL.liquid(TOMATO_SOUP, 0.94, afloat), steam], 0, RIM_Y - SOUP_Y)


@picture("eattingview_rv_p6_soup_spoon.png", SPOON_CANVAS)
def spoon():
    """A china spoon that leans on the bowl. No hand points at it, so it has a bright knob to take it by."""
    china = place(china_spoon(YELLOW), 2, -3, -16, 0.6), knob(57, -80, 15)
    return place(china, *SCOOP)


@picture("eattingview_rv_p6_soup_inspoon.png", (52, 36))
def spoonful():
    """The soup in the spoon's hollow."""
    broth = solid(ellipse(0, 0, 21, 12), TOMATO_SOUP, depth=-2, line=1.5, ink=TOMATO_SOUP.deep)
    bits = place(ingredients.pea(), 7, 0, scale=0.55), place(ingredients.corn_kernel(), -5, 2, 30, 0.5)
    return place([broth, bits, gloss("M-15 -2l5 -4", 2.5)], -2, -1)
