"""The launch screen and the main menu: the cook at a laid table, and the game's name."""

from art.fortune.dish import fortune_dish
from art.fries.dish import fries_dish
from art.kit.canvas import SCREEN, from_screen, picture
from art.kit.paint import FINE_LINE, cast_shadow, solid, sparkle, stroke, tube
from art.kit.palette import GLOSS, RED, WHITE, WOOD, YELLOW, Tone
from art.kit.shapes import box
from art.kit.svg import group, place
from art.momos.dish import momos_dish
from art.rice.dish import rice_dish
from art.screens.chef import chef, wok_of_noodles
from art.screens.logo import logo, ribbon_tails
from art.shared import ingredients
from art.shared.dining_room import dining_room, table
from art.soup.dish import soup_dish
from art.springroll.dish import spring_rolls_dish

TABLE_HALF_HEIGHT = 162
PLAQUE = Tone("#2f6fd0", "#2458b0")  # Near the blue in which the game outlines the white percentage.
PERCENTAGE_AT = (520, 227)


def table_up_to(far_edge):
    """The table, its canvas reaching up to that height on the screen and down to the screen's foot."""
    return place(table(), *from_screen(SCREEN[0] / 2, far_edge / 2), scale=(1, far_edge / 2 / TABLE_HALF_HEIGHT))


def _served(*dishes):
    """Dishes, each given with its point on the screen and its scale."""
    return group(place(draw(), *from_screen(x, y), scale=scale) for draw, x, y, scale in dishes)


def _plaque():
    """A calm ground for the percentage, about the origin."""
    rim = box(0, 0, 176, 68, 34)
    face = solid(box(0, 0, 162, 54, 27), PLAQUE, depth=-4, line=FINE_LINE)
    return group(cast_shadow(rim, 3, 5), solid(rim, WHITE, depth=3), face)


@picture("Zef_bg_sunnybrook.png", SCREEN)
def launch_background():
    """The cook behind a feast. The middle of the table is left free for the bar."""
    return group(
        dining_room(),
        place(chef(), *from_screen(495, 306), scale=0.62),
        table_up_to(310),
        place(_plaque(), *from_screen(*PERCENTAGE_AT)),
        _served((momos_dish, 258, 290, 0.4), (soup_dish, 745, 290, 0.38)),
        _served((fries_dish, 90, 250, 0.38), (rice_dish, 925, 250, 0.38)),
        _served((spring_rolls_dish, 112, 84, 0.42), (fortune_dish, 900, 84, 0.42)),
    )


@picture("Zef_title_sunnybrook.png", (760, 330))
def launch_title():
    """The name, high on its canvas so that it clears the cook's hat."""
    return place([ribbon_tails(), logo()], 0, -78)


@picture("Main_Sc_bg_tovin.png", SCREEN)
def menu_background():
    """The dining room, with dishes on the side that has no buttons."""
    return group(dining_room(), table_up_to(290), _served((fries_dish, 925, 272, 0.4), (momos_dish, 912, 92, 0.43)))


def _tossed_vegetables():
    """An arch of ingredients in the air around the cook."""
    flying = (
        (ingredients.mushroom(), -262, -6, -24, 0.72),
        (ingredients.tomato(), -250, -150, -14, 0.74),
        (ingredients.carrot(), -186, -262, -38, 0.72),
        (ingredients.broccoli(), 180, -272, 22, 1.4),
        (ingredients.prawn(), 266, -70, 10, 1.35),
        (ingredients.chilli(), 262, 28, -30, 0.7),
    )
    glints = ((-284, -82, 13), (-112, -312, 11), (252, -216, 15), (112, -322, 9), (-268, -236, 9))
    return group((place(*thing) for thing in flying), (sparkle(*glint, YELLOW.shade) for glint in glints))


def cook_at_work():
    """The cook behind its wok, under an arch of ingredients: from -340 down to 215."""
    return group(_tossed_vegetables(), place(chef(), 0, 46, scale=0.8), place(wok_of_noodles(), 0, 108, scale=0.95))


@picture("Main_Sc_title_tovin.png", (650, 700))
def menu_title():
    """The cook at its wok, above the name. Swollen by a tenth, the canvas still keeps clear of the side buttons."""
    return group(cook_at_work(), place(logo(), 0, 236, scale=0.86))


@picture("Main_Sc_panel_tovin.png", (130, 768))
def side_panel():
    """A wooden tablet that hangs behind the three side buttons, with a tassel."""
    tablet = box(0, -86, 108, 508, 54)
    grain = stroke("M-22 -212q8 26 0 52M20 -206q-6 20 0 42M-18 -20q-8 28 0 56M22 -14q6 22 0 44", WOOD.shade, FINE_LINE)
    return group(
        tube("M0 -390V186", RED, 5, shine=False),
        solid("M-7 182H7L13 214H-13Z", RED, depth=4, line=FINE_LINE),
        cast_shadow(tablet),
        solid(tablet, WOOD, grain, stroke(box(0, -86, 90, 490, 45), GLOSS, FINE_LINE, 0.35)),
    )
