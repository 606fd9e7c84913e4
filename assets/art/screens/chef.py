"""The panda as the game's cook, and its wok."""

from dataclasses import replace

from art.kit.paint import FINE_LINE, fill, flat, gloss, scatter, solid, stroke, tube
from art.kit.palette import CHARCOAL, RED, STEEL, WHITE, WOOD, Tone
from art.kit.shapes import arc, box, ellipse, path
from art.kit.svg import both_sides, clip, group, place
from art.noodles.strands import BOILED, heap
from art.shared import ingredients
from art.shared.panda import CHEERFUL, HEAD_Y, PAW_WAVING, panda, panda_head

COOKING = replace(CHEERFUL, jaw=0.7, left_paw=PAW_WAVING, right_paw=PAW_WAVING)
IRON = Tone("#6a6478", CHARCOAL.base)


def toque():
    """A cook's hat, placed for a head about the origin. It reaches up to -272."""
    puff = "M-66 -30L-72 -56C-122 -62 -112 -134 -58 -122C-46 -164 46 -164 58 -122C112 -134 122 -62 72 -56L66 -30Z"
    creases = stroke("M-42 -34q-14 -22 -12 -46M0 -38v-48M42 -34q14 -22 12 -46", WHITE.darker(0.1).shade, 5)
    brim = "M-70 -38Q0 -52 70 -38L74 10Q0 -6 -74 10Z"
    trim = stroke("M-74 -6Q0 -21 74 -6", RED.base, 11)
    return place([solid(puff, WHITE, creases, depth=12), solid(brim, WHITE, trim)], 6, -120, 5)


def chef_head(pose=CHEERFUL):
    """The head in its hat, about the middle of the face."""
    return group(panda_head(pose), toque())


def _turner():
    """A turner that is held at the origin and points up."""
    slots = stroke("M-14 -150v36M0 -150v36M14 -150v36", STEEL.deep, 5)
    return group(tube("M0 46V-100", WOOD, 17, 4), solid(box(0, -132, 66, 74, 15), STEEL, slots))


def chef():
    """The cook down to its belly, about its chest, with a turner in one paw. The hat reaches up to -454."""
    return group(
        place(_turner(), *PAW_WAVING, 20),
        clip(box(0, -150, 600, 520), panda(COOKING)),
        place(toque(), 0, HEAD_Y),
    )


def wok_of_noodles():
    """A wok about the middle of its rim, 470 wide with its handles, heaped with noodles and vegetables."""
    across, down = 190, 52
    opening = 0, 0, across - 12, down - 9
    vegetables = [ingredients.pea(), ingredients.carrot_slice(), ingredients.broccoli(), ingredients.prawn()]
    food = place(heap(160, 66, BOILED), 0, 2), scatter(vegetables, 9, 0, -8, 140, 40, seed=5, spin=30, scale=0.9)
    return group(
        both_sides(tube("M176 -14q62 -22 56 6q-4 22 -52 26", RED, 13, 4)),
        solid(path("M", -across, 0, "C", -across, 150, across, 150, across, 0, "Z"), IRON, depth=16),
        gloss("M-156 50q20 26 54 38", 7, 0.4),
        flat(ellipse(0, 0, across, down), STEEL.shade, 4),
        fill(ellipse(*opening), CHARCOAL.shade),
        clip(path(arc(*opening, 0, 180), "V", -across, "H", opening[2], "Z"), food),
        stroke(arc(*opening, 0, 180), width=FINE_LINE),
    )
