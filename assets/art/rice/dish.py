"""Grains of rice, what is fried with them, and the finished bowl."""

from art.kit.paint import FINE_LINE, flat, scatter, solid, stroke, tube
from art.kit.palette import BLUE, ORANGE, RED, YELLOW, Tone
from art.kit.shapes import ellipse, scallop
from art.kit.svg import group, place
from art.kit.vessels import Bowl
from art.shared import ingredients
from art.shared.level_card import level_card

BOILED = Tone("#fffdf5", "#e9dfcb")
FRIED = Tone("#ffe9ad", "#efc470")
TOFU = Tone("#ffd98a", "#e8a84c")
GRAIN_AREA = 42  # A heap has one grain for this much of the product of its radii.
SERVING_BOWL = Bowl(radius=190, depth=170, tone=BLUE, dots=RED.base)


def grain(tone=BOILED):
    """One plump grain."""
    return flat(ellipse(0, 0, 11, 5.5), tone.base, 1.6, tone.darker(0.28).shade)


def rice_heap(radius_x, radius_y, tone=BOILED, seed=0):
    """A mound of rice about the origin, its outline bumpy with grains."""
    count = int(radius_x * radius_y / GRAIN_AREA)
    grains = [grain(tone), grain(tone.paler(0.55)), grain(tone)]
    mound = scallop(0, 0, radius_x, radius_y, int((radius_x + radius_y) / 7))
    strewn = scatter(grains, count, -2, -3, radius_x - 5, radius_y - 5, seed)
    return solid(mound, tone.darker(0.03), strewn, depth=radius_y * 0.3)


def egg_curd(pale=False):
    """A piece of scrambled egg."""
    tone = YELLOW.paler(0.45) if pale else YELLOW
    return solid(
        scallop(0, 0, 14, 9, 6), tone, stroke("M-6 1q4 -5 9 -1", tone.shade, 2), depth=4, line=2, ink=YELLOW.deep
    )


def fried_bits():
    """Tofu, egg, carrot, peas and spring onion, each as often as it turns up in the rice."""
    pea, carrot = ingredients.pea(), ingredients.dice(ORANGE, 19)
    return [pea, carrot, egg_curd(), pea, ingredients.dice(TOFU, 28), ingredients.ring_slice(), carrot]


def fried_rice(radius_x, radius_y, seed=0):
    """A golden heap with its bits in it."""
    count = int(radius_x * radius_y / 560)
    strewn = scatter(fried_bits(), count, 0, -2, radius_x * 0.88, radius_y * 0.84, seed + 1, spin=25, scale=1.1)
    return group(rice_heap(radius_x, radius_y, FRIED, seed), strewn)


@level_card(6)
def rice_dish():
    """A heaped bowl of fried rice with its chopsticks, about the origin."""
    chopsticks = [tube(stick, RED, 11, FINE_LINE) for stick in ("M40 -40L158 -190", "M60 -30L196 -160")]
    heap = place(fried_rice(166, 118), 0, -14), place(ingredients.herb_sprig(), -8, -128, -14, 0.9)
    return place([chopsticks, SERVING_BOWL.holding(heap)], 0, 14)
