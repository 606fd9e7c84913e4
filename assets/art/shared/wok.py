"""The wok, the dish that brings vegetables to it, and the ways in which food lies on the one and in the other."""

import random

from art.kit.canvas import from_screen, picture
from art.kit.paint import LINE, fill, gloss, scatter, solid, spots, tube
from art.kit.palette import CHARCOAL, DOUGH, PURPLE, RED, WOOD, Tone, mix
from art.kit.shapes import arc, blob, ellipse, path, turned
from art.kit.svg import both_sides, clip, fade, group, place
from art.kit.vessels import Bowl, plate

CANVAS = (420, 290)
WOK = Bowl(radius=176, depth=134, tone=RED, foreshortening=0.52)
RIM_Y = -3
RIM_ON_SCREEN = (339, 446)
LINING = Tone("#f3e3c8", "#cdb59a")  # Cream enamel, so that clear oil looks golden on it.

PORTION_CANVAS = (290, 150)  # For a portion on the dish or in the wok.
PIECE_CANVAS = (56, 56)  # For one falling piece.


@picture("p1_soup_kadai_back_part.png", CANVAS)
def wok_back():
    """The wok's two ears and its round inside."""
    ear = tube("M160 -26C208 -46 214 22 168 26", CHARCOAL, 9, LINE), tube("M194 -22Q204 -6 197 10", WOOD, 13)
    inside = (
        fill(WOK.opening, LINING.shade),
        fill(ellipse(10, 20, *WOK.inner_radii), LINING.base),
        fill(ellipse(2, 36, 116, 50), mix(LINING.base, DOUGH.base, 0.8)),
        gloss(arc(0, 4, 140, 66, 292, 332), 5, 0.4),
    )
    return place([both_sides(ear), clip(WOK.opening, inside), WOK.steel_rim()], 0, RIM_Y)


@picture("p1_soup_kadai_front_part.png", CANVAS)
def wok_front():
    """The near wall, in red enamel."""
    side, foot = WOK.radius - 2, WOK.depth
    belly = path("M", -side, 0, "C", -side, 92, -88, foot, 0, foot, "C", 88, foot, side, 92, side, 0, "Z")
    wall = solid(belly, WOK.tone, depth=11), gloss(arc(0, 16, 164, 94, 116, 142), 6, 0.55)
    return place(WOK.pan_front(wall), 0, RIM_Y)


@picture("p1_soup_dish.png", (350, 200))
def vegetable_dish():
    """A wide plate."""
    return place(plate(164, PURPLE, foreshortening=0.5), 0, -5)


def in_wok(centre, *contents):
    """Contents drawn about the middle of the wok's rim, on a canvas that the game centres on this screen point."""
    return place(WOK.inside(contents), *from_screen(*RIM_ON_SCREEN, centre=centre))


def portion_on_dish(piece, count=26, scale=1):
    """A heap of copies of a piece, or of several pieces in turn, for the middle of the dish."""
    below = scatter(piece, count * 2 // 3, 0, 8, 96, 36, seed=1, spin=50, scale=scale)
    return group(below, scatter(piece, count // 3, 0, -8, 56, 22, seed=2, spin=50, scale=scale))


def portion_in_wok(piece, count=10, seed=0, scale=1):
    """The same pieces, strewn thinly enough for the portions beneath to show."""
    return scatter(piece, count, 0, 0, 116, 44, seed=seed, spin=60, scale=scale)


def juices(tone, frame):
    """What runs from the food to the bottom of the wok, in another shape in each frame."""
    return fade(0.75, solid(blob(0, 22, 132, 54, frame, 0.05), tone, depth=4, line=0))


def stirred(pieces, count, turn, radius_x=118, radius_y=46, seed=0):
    """Pieces in turn on an ellipse about the origin, stirred clockwise by `turn` degrees; the middle goes faster."""
    chance = random.Random(seed)
    places = spots(count, 0, 0, 1, 1, seed)
    chance.shuffle(places)
    poses = []
    for index, (x, y) in enumerate(places):
        x, y = turned((x, y), turn * (1.4 - 0.6 * (x * x + y * y)))
        poses.append((y * radius_y, x * radius_x, chance.uniform(-60, 60) + turn / 2, pieces[index % len(pieces)]))
    return group(place(piece, x, y, spin) for y, x, spin, piece in sorted(poses))
