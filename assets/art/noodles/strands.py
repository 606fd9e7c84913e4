"""Noodles themselves: strands, and heaps of them, raw, boiled or in a sauce."""

import random
from typing import NamedTuple

from art.kit.paint import fill, scatter, spots, stroke, tube
from art.kit.palette import GREEN, HERB, OUTLINE, RED, SOY, WHITE, YELLOW, Tone, mix
from art.kit.shapes import arc, curve, ellipse, lens, on_ellipse, sine, wave
from art.kit.svg import clip, group, place
from art.shared import ingredients

STRAND = 8  # The thickness of a noodle.
STRAND_LINE = 1.6
PITCH = STRAND + STRAND_LINE  # The distance between noodles that lie side by side.
LOOP_AREA = 480  # A heap has one loop for this much of the product of its radii.

RAW = Tone("#ffe9ad", "#f7cf7e")
BOILED = Tone("#ffdc70", "#f9be45")
CREASE = "#a8541c"  # Warms the lines between noodles, which the outline's brown would make muddy.


class Sauce(NamedTuple):
    """A sauce: its own colour, the colour that it gives to noodles, what it is made of, and the flecks in it."""

    tone: Tone
    noodles: Tone
    emblem: str
    fleck: str


SESAME_SEED = fill(lens(8, 4), WHITE.base)
HERB_FLAKE = fill(lens(10, 5), HERB.shade)
CHILLI_FLAKE = fill(lens(8, 5), RED.shade)

SAUCES = {
    1: Sauce(RED, Tone("#ffab52", "#f7803a"), ingredients.tomato_slice(), HERB_FLAKE),
    2: Sauce(SOY, Tone("#eeb05a", "#d48a38"), ingredients.mushroom_slice(), SESAME_SEED),
    3: Sauce(GREEN, Tone("#dfe56e", "#b3cc4c"), place(ingredients.herb_leaf(), scale=1.4), HERB_FLAKE),
    4: Sauce(YELLOW, Tone("#ffcf40", "#f7a928"), place(ingredients.corn_cob(), turn=-25, scale=0.5), CHILLI_FLAKE),
}


def strand(shape, tone):
    """One noodle along an open shape."""
    return tube(shape, tone, STRAND, STRAND_LINE, mix(tone.shade, CREASE, 0.7))


def _loop(x, y, radius, start, end):
    """The courses of three noodles that arch side by side."""
    return [arc(x, y, radius - lane * PITCH, radius * 0.72 - lane * PITCH, start, end) for lane in range(3)]


def _coil(radius_x, radius_y, start, end):
    """The courses of two noodles that meander along the foot of a heap, and turn into it at either end."""
    turns = range(start, end + 1, 5)
    bends = max(4, round(radius_x / 20))

    def point(turn, lane):
        tucked = max(0, 1 - min(turn - start, end - turn) / 22) ** 2
        inset = lane * PITCH + radius_y * (0.05 + 0.05 * sine(turn * bends + start) + 0.16 * tucked)
        return on_ellipse(0, 0, radius_x - inset, radius_y - inset, turn)

    return [curve(point(turn, lane) for turn in turns) for lane in (1, 0)]


def _courses(radius_x, radius_y, seed):
    """The course of every noodle of a heap, from the lowest to the topmost."""
    chance = random.Random(seed)
    courses = _coil(radius_x, radius_y, 140, 400) + _coil(radius_x - 12, radius_y - 12, -20, 200)
    count = max(2, round(radius_x * radius_y / LOOP_AREA))
    for x, y in spots(count, 0, 0, radius_x - 44, max(4, radius_y - 26), seed):
        start = chance.uniform(140, 220)
        courses += _loop(x, y, chance.uniform(38, 50), start, start + chance.uniform(160, 200))
    # The near coils come last, so that the ends of the loops are tucked in behind them.
    return courses + _coil(radius_x, radius_y, 70, 200) + _coil(radius_x, radius_y, -20, 115)


def _bed(radius_x, radius_y, tone):
    """The noodles deep in a heap, which show in the shade between its loops."""
    rows = range(-round(radius_y), round(radius_y), round(PITCH))
    deep = mix(tone, CREASE, 0.15)
    lying = [strand(wave((-radius_x, y), (radius_x, y), 4, round(radius_x / 18)), deep) for y in rows]
    floor = ellipse(0, 0, radius_x * 0.88, radius_y * 0.88)
    return clip(floor, fill(floor, deep.shade), lying)


def outlined(courses, tone, under=None):
    """Noodles along these courses, the later on top, with one outline round them all and a fragment under them."""
    return group(
        stroke("".join(courses), OUTLINE, STRAND + 7),
        under,
        (strand(course, tone.paler(0.15) if index % 3 == 1 else tone) for index, course in enumerate(courses)),
    )


def heap(radius_x, radius_y, tone, seed=1):
    """A nest of noodles about the origin."""
    return outlined(_courses(radius_x, radius_y, seed), tone, _bed(radius_x, radius_y, tone))


def flecks(sauce, count, radius_x, radius_y):
    """A sauce's herbs or seeds, strewn about the origin."""
    return scatter(sauce.fleck, count, 0, 0, radius_x, radius_y, seed=3)
