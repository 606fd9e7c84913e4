"""The finished plate of fortune cookies."""

from art.fortune.cookie import fortune_cookie
from art.kit.palette import TEAL
from art.kit.svg import group, place
from art.kit.vessels import plate
from art.shared.level_card import level_card

LONG_SLIP = (54, 30, -22, 1)


@level_card(7)
def fortune_dish():
    """Three cookies on a plate, about the origin."""
    return group(
        place(plate(222, TEAL, 0.56), 0, 52),
        place(fortune_cookie(), -98, -8, -20, 1.1),
        place(fortune_cookie(slip=LONG_SLIP), 56, -40, -8, 1.05),
        place(fortune_cookie(slip=LONG_SLIP), -8, 78, 6, 1.25),
    )
