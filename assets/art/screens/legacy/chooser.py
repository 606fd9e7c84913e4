"""The older level screen: each dish on a large card, and its name."""

from art.fortune.dish import fortune_dish
from art.fries.dish import fries_dish
from art.kit.canvas import pictures
from art.kit.paint import FINE_LINE, text
from art.kit.palette import GLOSS, OUTLINE
from art.kit.svg import group, place
from art.momos.dish import momos_dish
from art.noodles.dish import steaming_noodles
from art.rice.dish import rice_dish
from art.shared.level_card import CANVAS, FOOD_STRETCH, TONES, card
from art.soup.dish import soup_dish
from art.springroll.dish import spring_rolls_dish

DISHES = {
    1: ("Noodles", steaming_noodles),
    2: ("French Fries", fries_dish),
    3: ("Momos", momos_dish),
    4: ("Soup", soup_dish),
    5: ("Spring Rolls", spring_rolls_dish),
    6: ("Fried Rice", rice_dish),
    7: ("Fortune Cookies", fortune_dish),
}

CARD_SCALE = 1.6  # The card's upper edge stays just under the heading, which is 250 above its middle.
CARD_CANVAS = tuple(round(length * CARD_SCALE) for length in CANVAS)
HEADING_SIZE = 76
FATTENING = 2


@pictures("level_select_{}.png", CARD_CANVAS, list(DISHES))
def large_card(level):
    """The level's card. Nothing squeezes it here, so its food is not stretched."""
    _, draw_food = DISHES[level]
    return place(card(TONES[level], place(draw_food(), scale=(1 / FOOD_STRETCH, 1))), scale=CARD_SCALE)


@pictures("level_heading_{}.png", (600, 110), list(DISHES))
def heading(level):
    """The dish's name in white, which takes the game's tints. A thin outline keeps it legible under the dark ones."""
    name, _ = DISHES[level]
    outline = text(name, 0, -10, HEADING_SIZE, OUTLINE, FATTENING + FINE_LINE)
    return group(outline, text(name, 0, -10, HEADING_SIZE, GLOSS, FATTENING, GLOSS))
