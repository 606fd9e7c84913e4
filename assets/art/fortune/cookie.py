"""One fortune cookie, flat or folded, and its slip of paper."""

from art.kit.paint import FINE_LINE, LINE, fill, gloss, gloss_arc, solid, speckle, stroke
from art.kit.palette import DOUGH, RED, WHITE, Tone
from art.kit.shapes import arc, blob, star
from art.kit.svg import group, place

RAW = DOUGH.paler(0.12)
BAKED = Tone("#fbc465", "#df943c")

SHORT_SLIP = (10, 2, -40)


def fortune_slip(line=FINE_LINE):
    """A strip of paper from the origin to the right, with a row of stars for its good wishes."""
    stars = fill("".join(star(x, y, 8) for x, y in ((40, -5), (60, -5), (80, -1))), RED.base)
    return solid("M0 -12Q50 -30 100 -10L94 17Q48 -2 2 14Z", WHITE, stars, depth=3, line=line)


def flat_cookie(radius):
    """A thin round of dough about the origin, 0.57 times as high as it is wide."""
    height = radius * 0.57
    dusting = speckle(WHITE.base, 1.6, round(radius / 4), 2, 0, radius * 0.72, height * 0.66, seed=3)
    rim = stroke(arc(0, 0, radius * 0.8, height * 0.72, 10, 80), RAW.shade, 2.5)
    return group(
        solid(blob(0, 0, radius, height, seed=2, wobble=0.02), RAW, dusting, rim, depth=5, line=FINE_LINE),
        gloss_arc(0, 0, radius * 0.8, height * 0.74, 4, 0.9),
    )


def fortune_cookie(tone=BAKED, slip=None, line=LINE):
    """A folded cookie about the origin, 170 wide and 125 high: two horns that curve down from a round back.

    `slip` is the (x, y, turn) of its paper, which sticks out from behind it.
    """
    back = "M-84 28C-84 -24 -46 -66 0 -61C46 -66 86 -26 86 26"
    whole = back + "Q86 58 62 62C36 53 12 28 1 0C-12 30 -38 55 -62 62Q-84 58 -84 28Z"
    fine_line = line * FINE_LINE / LINE
    crease = stroke("M1 0Q-5 -20 2 -38", tone.shade, 13), stroke("M1 2Q-6 -18 -1 -36", width=fine_line)
    browned_rim = stroke(back, tone.shade, 12, 0.6)
    freckles = [speckle(tone.shade, 1.8, 7, side * 42, -4, 20, 28, seed=side + 1) for side in (-1, 1)]
    openings = "M-78 14Q-80 50 -62 56Q-62 32 -78 14Z", "M80 12Q82 50 62 56Q62 30 80 12Z"
    hollows = [fill(gap, tone.deep) for gap in openings]
    return group(
        solid("M-40 30Q0 -20 40 30Q0 44 -40 30Z", tone.darker(0.25), line=fine_line),
        slip and place(fortune_slip(fine_line), *slip),
        solid(whole, tone, browned_rim, freckles, crease, hollows, depth=10, line=line),
        gloss("M-60 -8Q-52 -36 -26 -44", line * 1.5),
    )


def small_cookie(tone, width, slip=SHORT_SLIP):
    """A folded cookie about the origin for a tray or a plate: its lines stay bold, and its slip stays close."""
    scale = width / 170
    return place(fortune_cookie(tone, slip, line=2.6 / scale), scale=scale)
