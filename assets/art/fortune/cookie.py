"""One fortune cookie, flat or folded, and its slip of paper."""

from art.kit.paint import FINE_LINE, LINE, fill, gloss, solid, speckle, stroke
from art.kit.palette import RED, WHITE, Tone
from art.kit.shapes import star
from art.kit.svg import both_sides, group, place

RAW = Tone("#ffeaa8", "#f3c972")
BAKED = Tone("#fbc465", "#df943c")

SHORT_SLIP = (-2, 8, -35, 1.24)


def fortune_slip(line=FINE_LINE):
    """A strip of paper from the origin to the right, with a row of stars for its good wishes."""
    stars = fill("".join(star(x, y, 10) for x, y in ((40, -5), (61, -5), (82, -1))), RED.base)
    return solid("M0 -12Q50 -30 100 -10L94 17Q48 -2 2 14Z", WHITE, stars, depth=3, line=line)


def fortune_cookie(tone=BAKED, slip=None, line=LINE):
    """A folded cookie about the origin, 170 wide and 125 high: two open horns that curve down from a round back.

    `slip` is the (x, y, turn, scale) of its paper, which sticks out from behind it.
    """
    back = "M-85 34C-88 -24 -46 -64 0 -58C46 -64 88 -24 85 34"
    whole = back + "Q84 60 68 62C46 42 18 26 0 6C-18 26 -46 42 -68 62Q-84 60 -85 34Z"
    fine_line = line * FINE_LINE / LINE
    crease = stroke("M2 4Q-4 -12 3 -28", tone.shade, 15), stroke("M0 6Q-6 -8 -2 -22", width=fine_line)
    freckles = [speckle(tone.shade, 2, 7, side * 42, -8, 20, 24, seed=side + 1) for side in (-1, 1)]
    hollows = both_sides(fill("M79 8Q84 48 69 57Q60 32 79 8Z", tone.deep))
    return group(
        solid("M-52 40Q0 -30 52 40Q0 54 -52 40Z", tone.darker(0.22), line=fine_line),
        slip and place(fortune_slip(fine_line / slip[3]), *slip),
        solid(whole, tone, stroke(back, tone.shade, 12, 0.6), freckles, crease, hollows, depth=10, line=line),
        gloss("M-58 -8Q-50 -34 -26 -42", line * 1.4),
    )


def small_cookie(tone, width, slip=SHORT_SLIP):
    """A folded cookie about the origin for a tray or a plate: its lines stay bold, and its slip stays close."""
    scale = width / 170
    return place(fortune_cookie(tone, slip, line=2.6 / scale), scale=scale)
