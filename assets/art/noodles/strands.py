"""Noodles themselves: strands, and heaps of them, raw, boiled or in a sauce."""

import random
from typing import NamedTuple

from art.kit.paint import fill, scatter, spots, stroke, tube
from art.kit.palette import DOUGH, GREEN, HERB, OUTLINE, RED, SOY, WHITE, YELLOW, Tone
from art.kit.shapes import arc, ellipse, lens
from art.kit.svg import group, place
from art.shared import ingredients

STRAND = 8  # The thickness of a noodle.
STRAND_LINE = 1.6
PITCH = STRAND + STRAND_LINE  # The distance between noodles that lie side by side.
LOOP_AREA = 400  # A heap has one loop for this much of the product of its radii.

RAW = DOUGH
BOILED = Tone("#ffe183", "#f7c552")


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
    1: Sauce(RED, Tone("#ff9558", "#ec6840"), ingredients.tomato_slice(), HERB_FLAKE),
    2: Sauce(SOY, Tone("#dea25e", "#bb7a3e"), ingredients.mushroom_slice(), SESAME_SEED),
    3: Sauce(GREEN, Tone("#c3de6a", "#96c04a"), place(ingredients.herb_leaf(), scale=1.4), HERB_FLAKE),
    4: Sauce(YELLOW, Tone("#ffc93f", "#f2a02b"), place(ingredients.corn_cob(), turn=-25, scale=0.5), CHILLI_FLAKE),
}


def strand(shape, tone):
    """One noodle along an open shape."""
    return tube(shape, tone, STRAND, STRAND_LINE, tone.deep)


def _loop(x, y, radius, start, end, flatness=0.72):
    """The courses of three noodles that bend side by side."""
    return [arc(x, y, radius - lane * PITCH, radius * flatness - lane * PITCH, start, end) for lane in range(3)]


def _courses(radius_x, radius_y, seed):
    """The course of every noodle of a heap, from the lowest to the topmost: coils round its foot, then loops."""
    chance = random.Random(seed)
    courses = []
    for start in (190, 280, 120, -30, 75, 10, 50):
        size = chance.uniform(0.9, 1)
        courses += _loop(chance.uniform(-5, 5), 0, radius_x * size, start, start + 85, radius_y / radius_x)
    count = max(2, round(radius_x * radius_y / LOOP_AREA))
    for x, y in spots(count, 0, -radius_y * 0.06, radius_x - 42, max(4, radius_y - 30), seed):
        start = chance.uniform(130, 215) if y < radius_y * 0.35 else chance.uniform(-50, 10)
        courses += _loop(x, y, chance.uniform(36, 46), start, start + chance.uniform(180, 230))
    return courses


def heap(radius_x, radius_y, tone, seed=1):
    """A nest of noodles about the origin, with one outline round the whole of it."""
    courses = _courses(radius_x, radius_y, seed)
    return group(
        stroke("".join(courses), OUTLINE, STRAND + 7),
        fill(ellipse(0, 0, radius_x * 0.88, radius_y * 0.88), tone.darker(0.22).shade),
        (strand(course, tone.paler(0.18) if index % 3 == 1 else tone) for index, course in enumerate(courses)),
    )


def flecks(sauce, count, radius_x, radius_y):
    """A sauce's herbs or seeds, strewn about the origin."""
    return scatter(sauce.fleck, count, 0, 0, radius_x, radius_y, seed=3)
