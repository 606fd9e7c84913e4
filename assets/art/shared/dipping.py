"""The three dips of the momos and the spring rolls: in their bowls, on food, and the chopsticks that dip it."""

from typing import NamedTuple

from art.kit.canvas import pictures
from art.kit.paint import FINE_LINE, fill, gloss, solid, speckle
from art.kit.palette import BLUE, GREEN, HERB, PINK, RED, SOY, WHITE, YELLOW, Tone
from art.kit.shapes import box, polygon
from art.kit.svg import group, place
from art.kit.vessels import Bowl


class Dip(NamedTuple):
    """A sauce, the colour of the seeds or herbs in it, and the bowl that it comes in."""

    tone: Tone
    flecks: str
    bowl: Tone


# Chilli, mint, and soy with sesame.
DIPS = {1: Dip(RED, YELLOW.light, YELLOW), 2: Dip(GREEN, HERB.shade, PINK), 3: Dip(SOY, WHITE.shade, BLUE)}


@pictures("momos_Sauce_{}.png", (130, 116), DIPS)
def bowl_of_dip(dip):
    """A full bowl. Its surface lies above the middle of the canvas, where the game looks for a dip."""
    bowl = Bowl(radius=58, depth=62, tone=dip.bowl, foreshortening=0.56)
    return place(bowl.holding(bowl.liquid(dip.tone, 0.95, speckle(dip.flecks, 1.8, 12, 4, 5, 36, 16))), 0, -14)


@pictures("momos_sticksauceuse_{}.png", (72, 60), DIPS)
def coat_of_dip(dip):
    """A glossy dollop that runs down in three drips, about 58 wide, to lay over a piece of food."""
    crown = "M-28 0C-26 -12 -12 -19 0 -19S26 -12 28 0"
    drips = "C30 8 27 15 22 15S17 7 13 7S10 25 3 25S-3 9 -8 9S-11 18 -17 18S-21 8 -24 8S-29 4 -28 0Z"
    seeds = speckle(dip.flecks, 1.4, 7, 4, -4, 18, 8, seed=2)
    return group(solid(crown + drips, dip.tone, seeds, depth=3, line=2), gloss("M-20 -3q4 -7 12 -9", 3))


def chopstick():
    """A lacquered stick from its tip, at the origin, to the right."""
    stick = polygon([(0, -3.5), (214, -6), (214, 6), (0, 3.5)], 4)
    band = fill(box(182, 0, 16, 20), YELLOW.base)
    return group(solid(stick, RED, band, depth=3, line=FINE_LINE), gloss("M90 -1.5H160", 2, 0.6))
