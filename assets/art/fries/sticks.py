"""One fry, raw, fried or burnt, and heaps of them."""

import random

from art.kit.paint import FINE_LINE, fill, gloss, solid, speckle, spots
from art.kit.palette import BURNT, GLOSS, GOLDEN, Tone, mix
from art.kit.shapes import box
from art.kit.svg import group, place

RAW = Tone("#fffadc", "#f3e2a6")
FRIED = Tone("#ffc93f", "#ee9a26")
FRY_WIDTH = 27
HEAPED_SCALE = 0.62  # Of a fry among others, beside one that is shown close up.


def fry(length=150, tone=FRIED, seed=0):
    """A square-cut fry that stands upright about the origin. Unless it is raw, it has browned ends and some salt."""
    browning = mix(tone.shade, GOLDEN.deep, 0.3)
    crust = (
        (fill(box(0, end * length / 2, FRY_WIDTH, reach), browning, 0.3) for end in (-1, 1) for reach in (16, 34)),
        speckle(browning, 1.5, 5, -3, 0, 7, length * 0.4, seed),
        tone == FRIED and speckle(GLOSS, 1.7, 4, 0, 0, 9, length * 0.42, seed + 1),
    )
    details = (
        fill(box(FRY_WIDTH / 2, 0, FRY_WIDTH * 0.66, length), tone.shade),
        tone != RAW and crust,
        tone != BURNT and gloss(f"M-7 {-length / 2 + 16}v{length * 0.2}", 3.5),
    )
    return solid(box(0, 0, FRY_WIDTH, length, 6), tone, details, depth=0, line=FINE_LINE)


def lying_fry(x, y, slant, tone=FRIED, length=150, seed=0):
    """A fry of a heap's size that lies about (x, y), `slant` degrees off the level."""
    return place(fry(length, tone, seed), x, y, 90 + slant, HEAPED_SCALE)


def layer(count, x, y, radius_x, radius_y, tone, seed, length=150):
    """Fries that lie criss-cross, their middles spread over an ellipse."""
    chance = random.Random(seed)
    return group(
        lying_fry(*point, (-1) ** index * chance.uniform(6, 38), tone, length * chance.uniform(0.85, 1.1), index)
        for index, point in enumerate(spots(count, x, y, radius_x, radius_y, seed))
    )
