"""The noodles on their level's card."""

from art.kit.svg import group, place
from art.noodles.toppings import noodle_dish
from art.shared.level_card import level_card, steam


@level_card(1)
def steaming_noodles():
    """The finished plate, still hot."""
    return group(place(steam(70), 0, -100), place(noodle_dish(), 0, 34, scale=0.94))
