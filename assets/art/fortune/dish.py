"""One fortune cookie with its slip of paper, and the finished plate of them."""

from art.kit.paint import FINE_LINE, fill, gloss, solid, speckle, stroke
from art.kit.palette import RED, TEAL, WHITE, Tone
from art.kit.shapes import star
from art.kit.svg import group, place
from art.kit.vessels import plate
from art.shared.level_card import level_card

BAKED = Tone("#fbc970", "#e39c43")


def fortune_slip():
    """A strip of paper from the origin to the right, with a row of stars for its good wishes."""
    stars = fill("".join(star(x, y, 8) for x, y in ((40, -5), (60, -5), (80, -1))), RED.base)
    return solid("M0 -12Q50 -30 100 -10L94 17Q48 -2 2 14Z", WHITE, stars, depth=3, line=FINE_LINE)


def fortune_cookie(tone=BAKED, slip=True):
    """A folded cookie about the origin, 170 wide and 125 high: two horns that curve down from a round back."""
    back = "M-84 28C-84 -24 -46 -66 0 -61C46 -66 86 -26 86 26"
    whole = back + "Q86 58 62 62C36 53 12 28 1 0C-12 30 -38 55 -62 62Q-84 58 -84 28Z"
    crease = stroke("M1 0Q-5 -20 2 -38", tone.shade, 13), stroke("M1 2Q-6 -18 -1 -36", width=FINE_LINE)
    browned_rim = stroke(back, tone.shade, 12, 0.6)
    freckles = [speckle(tone.shade, 1.8, 7, side * 42, -4, 20, 28, seed=side + 1) for side in (-1, 1)]
    openings = "M-78 14Q-80 50 -62 56Q-62 32 -78 14Z", "M80 12Q82 50 62 56Q62 30 80 12Z"
    return group(
        solid("M-40 30Q0 -20 40 30Q0 44 -40 30Z", tone.darker(0.25), line=FINE_LINE),
        slip and place(fortune_slip(), 54, 30, -22),
        solid(whole, tone, browned_rim, freckles, crease, (fill(gap, tone.deep) for gap in openings), depth=10),
        gloss("M-60 -8Q-52 -36 -26 -44", 6),
    )


@level_card(7)
def fortune_dish():
    """Three cookies on a plate, about the origin."""
    return group(
        place(plate(222, TEAL, 0.56), 0, 52),
        place(fortune_cookie(slip=False), -98, -8, -20, 1.1),
        place(fortune_cookie(), 56, -40, -8, 1.05),
        place(fortune_cookie(), -8, 78, 6, 1.25),
    )
