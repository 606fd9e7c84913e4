"""One spring roll, whole and cut, and the finished plate of them."""

from art.kit.paint import FINE_LINE, fill, flat, gloss, scatter, solid, speckle, stroke
from art.kit.palette import BLUE, GREEN, ORANGE, PURPLE, RED, Tone
from art.kit.shapes import box, ellipse, path
from art.kit.svg import clip, group, place
from art.kit.vessels import plate
from art.shared import ingredients
from art.shared.dips import dip_bowl, lettuce
from art.shared.level_card import level_card

CRISP = Tone("#f5ad42", "#d98026")
ROLL_WIDTH = 68


def spring_roll(length=220, tone=CRISP, seed=0):
    """A roll that lies from left to right about the origin, with the wrapper's slanting edge and its blisters."""
    half, side = length / 2, ROLL_WIDTH / 2
    seams = "".join(path("M", x - 24, -side, "q", 38, 22, 48, ROLL_WIDTH) for x in (-half * 0.36, half * 0.3))
    tucks = "".join(path("M", end * (half - 20), -18, "q", end * 12, 18, 0, 36) for end in (-1, 1))
    details = (
        speckle(tone.shade, 3.4, int(length / 13), 0, 4, half * 0.9, side * 0.7, seed),
        speckle(tone.light, 2.4, int(length / 16), 0, -4, half * 0.9, side * 0.7, seed + 1),
        place(stroke(seams, tone.shade, 8), 4),
        stroke(seams + tucks, tone.deep, 2.5),
    )
    return group(
        solid(box(0, 0, length, ROLL_WIDTH, 28), tone, details, depth=12),
        gloss(path("M", -half + 32, -side + 13, "h", length * 0.3), 6, 0.6),
    )


def cut_roll(length=130, tone=CRISP, seed=0):
    """Half a roll, with its filling showing at the left end."""
    face, filling = ellipse(0, 0, 27, ROLL_WIDTH / 2), ellipse(0, 0, 20, ROLL_WIDTH / 2 - 7)
    shreds = [ingredients.dice(colour, 15) for colour in (ORANGE, GREEN, ingredients.CABBAGE, PURPLE, GREEN, RED)]
    inside = clip(filling, fill(filling, ingredients.CABBAGE.shade), scatter(shreds, 13, 0, 0, 18, 25, seed))
    end = flat(face, tone.light, 4), inside, stroke(filling, tone.deep, FINE_LINE - 1)
    return group(spring_roll(length, tone, seed), place(end, -length / 2 + 22))


@level_card(5)
def spring_rolls_dish():
    """A pile of rolls on lettuce, one of them cut open, with a dip, about the origin."""
    pile = ((-52, -34, -20), (-16, 26, -20), (30, -56, 24))
    return group(
        place(plate(222, BLUE, 0.58), 0, 42),
        place(lettuce(120, 62), -62, 34, -8),
        place(lettuce(110, 56), 64, 2, -16),
        (place(spring_roll(250, seed=index), *pose) for index, pose in enumerate(pile)),
        place(cut_roll(150, seed=1), -52, 92, -14, 1.1),
        place(dip_bowl(), 132, 78),
    )
