"""The finished french fries."""

import random

from art.fries.sticks import fry
from art.kit.paint import solid, stroke
from art.kit.palette import RED, TEAL, WHITE
from art.kit.svg import group, place
from art.kit.vessels import plate
from art.shared.dips import dip_bowl
from art.shared.level_card import level_card


def fan_of_fries(count, spread, height, seed):
    """A row of fries that lean apart by up to `spread` degrees, their tops about `height` above the origin."""
    chance = random.Random(seed)
    leans = sorted((2 * index / (count - 1) - 1 for index in range(count)), key=abs, reverse=True)
    return group(
        place(place(fry(170, seed=index), 0, 85 - height + chance.uniform(-17, 17)), lean * 58, 0, lean * spread)
        for index, lean in enumerate(leans)
    )


def carton_of_fries():
    """A striped carton crammed with fries. Its foot is 130 below the origin."""
    front = "M-108 -34Q0 34 108 -34L84 118Q82 130 68 132Q0 142 -68 132Q-82 130 -84 118Z"
    stripes = stroke("".join(f"M{x} -30L{x * 0.76} 140" for x in (-72, -24, 24, 72)), WHITE.base, 20)
    return group(
        solid("M-108 -34Q0 -84 108 -34L90 40H-90Z", RED.darker(0.3)),
        place([fan_of_fries(7, 16, 200, 1), fan_of_fries(6, 14, 154, 5), fan_of_fries(5, 11, 108, 3)], 0, 30),
        solid(front, RED, stripes, depth=14),
    )


@level_card(2)
def fries_dish():
    """The finished dish on its plate, with ketchup, about the origin."""
    strays = [place(fry(120, seed=turn), x, y, turn) for x, y, turn in ((-132, 118, 62), (-118, 132, 108))]
    return group(
        place(plate(216, TEAL, 0.36), 0, 108),
        place(carton_of_fries(), -10, 4),
        strays,
        place(dip_bowl(), 134, 98),
    )
