"""The soup on the panda's table: its bowl, its spoon, and the coriander beside it."""

from art.kit.canvas import from_child, picture
from art.kit.guides import arrow
from art.kit.paint import fill, gloss, scatter
from art.kit.palette import GREEN, RED, TEAL, YELLOW
from art.kit.shapes import ellipse
from art.kit.svg import group, place
from art.kit.vessels import Bowl
from art.shared import ingredients
from art.shared.serving import china_spoon
from art.soup.dish import BROTH, morsels

CANVAS = (270, 196)
BOWL = Bowl(radius=130, depth=110, tone=RED, dots=TEAL.base, foreshortening=0.52)
RIM_Y = -24

SPOON_CANVAS = (176, 120)
SPOON_SCALE = 0.74
SPOONFUL_CANVAS = (70, 50)
SCOOP_RISE = 4  # The middle of the scoop lies this far above the place of the spoonful.

HERB_CANVAS = (160, 140)
HERB_BOWL = Bowl(radius=72, depth=72, tone=YELLOW)
HERB_RIM_Y = -14


@picture("EV_soupview_p2_soupbowl.png", CANVAS)
def bowl():
    """The whole empty bowl."""
    return place(BOWL.holding(), 0, RIM_Y)


@picture("EV_soupview_p2_soupbowl_front.png", CANVAS)
def bowl_front():
    """The near wall, behind which the soup sinks."""
    return place(BOWL.front(), 0, RIM_Y)


@picture("EV_soupview_p2_soup.png", CANVAS)
def soup():
    """The soup, nearly to the brim."""
    return place(BOWL.liquid(BROTH, 0.92, place(morsels(124, 54, count=9), 0, 3, scale=0.76)), 0, RIM_Y)


@picture("EV_soupview_p2_soup_spoon.png", SPOON_CANVAS)
def spoon():
    """The china spoon, with its scoop under the spoonful."""
    x, y = from_child(SPOON_CANVAS, 43, 31)
    return place(china_spoon(TEAL), x + 2, y - SCOOP_RISE, 10, SPOON_SCALE)


@picture("EV_soupview_p2_soup_inspoon1.png", SPOONFUL_CANVAS, garnished=True)
@picture("EV_soupview_p2_soup_inspoon.png", SPOONFUL_CANVAS, garnished=False)
def spoonful(garnished):
    """Broth with a little of everything in it, and a leaf on top once there is coriander."""
    broth = fill(ellipse(0, 0, 28, 15), BROTH.shade), fill(ellipse(1, 2, 26, 13), BROTH.base), gloss("M-20 0l5 -4", 3)
    pieces = (
        place(ingredients.carrot_slice(), -6, 1, scale=(0.5, 0.42)),
        place(ingredients.pea(), 15, 4, scale=0.6),
        place(ingredients.corn_kernel(), 8, -5, 30, 0.6),
    )
    return place([broth, pieces, garnished and place(ingredients.herb_leaf(), 3, -4, 20, 0.75)], -1, -SCOOP_RISE, 8)


@picture("coriander.png", (40, 36))
def coriander_leaf():
    """One leaf, on the soup or falling."""
    return place(ingredients.herb_leaf(), 0, 1, -12, 0.92)


@picture("EV_soupview_p2_corainderbowl1.png", HERB_CANVAS, standing=False)
@picture("EV_soupview_p2_corainderbowl.png", HERB_CANVAS, standing=True)
def coriander_bowl(standing):
    """The small bowl. Until it is lifted it has its shadow, and an arrow that points up to the soup's rim."""
    invitation = arrow([(-10, 50), (24, 47), (54, 32)], GREEN, 12)
    return group(place(HERB_BOWL.holding(standing=standing), 0, HERB_RIM_Y), standing and invitation)


@picture("EV_soupview_p2_corainderbowl_front.png", HERB_CANVAS)
def coriander_bowl_front():
    """Its near rim, which lies over the leaves and leaves the arrow free."""
    return place(HERB_BOWL.near_rim(), 0, HERB_RIM_Y)


@picture("EV_soupview_p2_corainder.png", (140, 100))
def coriander_heap():
    """The leaves in the small bowl."""
    leaf = ingredients.herb_leaf()
    return group(scatter(leaf, 20, 0, 10, 48, 16, spin=70), scatter(leaf, 8, 0, -8, 28, 12, seed=1, spin=50))
