"""The kitchen, the board, the knife, and the potato with its strips of peel."""

from art.kit.canvas import SCREEN, from_screen, picture, pictures
from art.kit.guides import arrow, dotted_line, turning_arrow
from art.kit.paint import FINE_LINE, cast_shadow, fill, flat, gloss, gloss_arc, shadow, solid, speckle, stroke
from art.kit.palette import BLUE, GLOSS, GREEN, RED, STEEL, TEAL, WHITE, WOOD, Tone
from art.kit.shapes import box, circle, curve, path, polygon
from art.kit.svg import clip, group, place
from art.shared.kitchen import kitchen

PEEL = Tone("#cf9455", "#ad713a")
FLESH = Tone("#fff0b0", "#f2d580")
SKY_TILES = Tone("#cfe7fa", "#bddcf5")
BUTTER_CUPBOARDS = Tone("#ffdf94", "#f7cb6e")

POTATO = curve(
    [(-119, 6), (-100, -38), (-48, -60), (14, -60), (76, -54), (116, -16), (106, 34), (52, 60), (-20, 61), (-86, 50)],
    closed=True,
)
POTATO_CANVAS = (290, 190)

# Screen points: where the game centres the potato's pictures, where it is drawn, and where its strips are centred.
POTATO_PICTURES_AT = (480, 440)
POTATO_AT = (475, 436)
STRIPS_AT = {1: (401, 435), 2: (449, 437), 3: (502, 437), 4: (545, 436)}
# Across the potato, from its middle: the borders of the strips.
SEAMS = (-140, -50, 0, 48, 140)
# A cut runs from this canvas's top to its bottom, which the knife cannot reach on one that is taller than 149.
STRIP_CANVAS = (110, 132)


@picture("frenchfries_bg.png", SCREEN)
def fries_kitchen():
    """The kitchen in blue and yellow."""
    return kitchen(SKY_TILES, BUTTER_CUPBOARDS)


@picture("Chopping_Board.png", (600, 330))
def chopping_board():
    """A teal board with a groove, and a hole to hang it by."""
    top = polygon([(-248, -132), (236, -132), (266, 126), (-278, 126)], 50)
    groove = stroke(polygon([(-186, -110), (218, -110), (242, 104), (-208, 104)], 36), TEAL.base, 5)
    hole = solid(box(0, 0, 26, 96, 13), WOOD.paler(0.5), depth=-5, line=FINE_LINE)
    return group(
        cast_shadow(top, 12, 28),
        place(solid(top, TEAL), 0, 17),
        solid(top, TEAL.paler(0.42), groove, depth=5),
        place(hole, -231, -4, 6),
        gloss("M-230 -84q4 -28 30 -32", 6),
    )


@pictures("frenchfris_Knife_{}.png", (110, 310), {1: 0, 2: -7})
def knife(rock):
    """A knife with its handle under the finger and its round tip where it cuts; it rocks about the handle.

    The hint only brings it to the potato, so an arrow beside the blade asks for the downward stroke.
    """
    outline = "M18 -66V-226Q16 -246 2 -236C-28 -208 -36 -150 -34 -78Q-34 -66 -22 -66Z"
    edge = stroke("M0 -236C-28 -208 -36 -150 -34 -66", GLOSS, 17)
    rivets = fill(circle(0, -22, 4) + circle(0, 6, 4), WHITE.base)
    parts = (
        solid(outline, STEEL, edge, depth=9),
        gloss("M-8 -112l12 -16M-8 -132l12 -16", 4, 0.9),
        solid(box(0, -16, 40, 96, 17), RED, rivets),
        solid(box(0, -62, 46, 16, 6), STEEL, depth=4, line=FINE_LINE),
        gloss("M-11 -42v26", 5, 0.55),
    )
    return group(place(parts, 0, 118, rock), arrow([(38, -104), (38, -30)], GREEN, 11))


def _eye(x, y):
    """One of a potato's eyes."""
    return stroke(path("M", x - 6, y, "q", 6, 5, 12, -1), PEEL.deep, FINE_LINE)


def whole_potato():
    """The potato in its peel, about the origin."""
    eyes = [_eye(*point) for point in ((-96, 4), (-60, -30), (-8, 34), (40, -34), (90, 8), (-56, 32), (50, 22))]
    freckles = speckle(PEEL.shade, 2, 38, 0, 0, 112, 54, seed=5)
    return group(solid(POTATO, PEEL, freckles, eyes, depth=12), gloss_arc(0, 0, 100, 48, 6, 0.45))


def peeled_potato():
    """The potato without its peel, showing the facets that the knife has left."""
    facets = stroke("".join(_seam(x) for x in SEAMS[1:-1]), FLESH.shade, FINE_LINE)
    return group(solid(POTATO, FLESH, facets, depth=12), gloss_arc(0, 0, 100, 48, 7, 0.95))


def _seam(x, end=70):
    """The border of a strip, bowed by the potato's roundness, from -end to end."""
    return path("M", x * 0.85, -end, "Q", x * 1.2, 0, x * 0.85, end)


def _on_board(potato, lift=0):
    """A potato at its place on the board, or hopping `lift` above its shadow."""
    return place([shadow(8, 50, 116 - lift, 24), place(potato, 0, -lift)], *from_screen(*POTATO_AT, POTATO_PICTURES_AT))


@pictures("potato_full_{}.png", POTATO_CANVAS, {1: whole_potato, 2: peeled_potato})
def resting_potato(draw):
    """The potato on the board."""
    return _on_board(draw())


@pictures("potato_flip_ani_{}.png", POTATO_CANVAS, {1: (34, 16, -7), 2: (-14, 24, 6), 3: (-90, 0, 0)})
def rolling_potato(pose):
    """The potato hops and rolls over: the peel of its underside comes up from below."""
    peel_line, lift, rock = pose
    underside = path("M", -130, peel_line - 16, "Q", 0, peel_line + 20, 130, peel_line - 16, "V80H-130Z")
    potato = peeled_potato(), clip(underside, whole_potato()), clip(POTATO, stroke(underside, width=FINE_LINE))
    return _on_board(place(potato, turn=rock), lift)


@pictures("potato_leavesset_{}.png", STRIP_CANVAS, list(STRIPS_AT))
def strip_of_peel(number):
    """A quarter of the peel, marked with a line to cut down."""
    band = _seam(SEAMS[number - 1]) + _seam(SEAMS[number], end=-70).replace("M", "L") + "Z"
    peel = clip(band, whole_potato()), clip(POTATO, stroke(band, PEEL.deep, 2))
    head = flat(polygon([(-12, 24), (12, 24), (0, 44)], 3), GLOSS, 2.5)
    return group(place(peel, *from_screen(*POTATO_AT, STRIPS_AT[number])), dotted_line("M0 -40V16", width=5.5), head)


@pictures("potato_peel_{}.png", (100, 80), {1: -14, 2: 16, 3: 6, 4: -6})
def curl_of_peel(turn):
    """A paring that has been cut off: a thin, arched shaving of peel with a pale cut edge."""
    paring = "M-42 10Q-34 -20 -2 -21Q28 -21 42 -2L33 0L36 9Q0 -8 -30 13L-32 6Z"
    skin = speckle(PEEL.shade, 1.6, 12, 0, -8, 30, 9), place(_eye(0, 0), -4, -14, scale=0.8)
    underside = flat("M-42 10Q-2 30 36 9L20 -8H-24Z", FLESH.base, 2.5)
    return place([shadow(2, 15, 42, 10), underside, solid(paring, PEEL, skin, depth=3, line=2.5)], turn=turn)


@pictures("potato_flip_effect_{}.png", (380, 300), {1: (GREEN, 1), 2: (BLUE, 1.1)})
def flip_hint(look):
    """Arrows that roll the potato over, and a spot to tap."""
    tone, swell = look
    arrows = [turning_arrow(0, 0, 142, 96, start, start + 115, tone, 16) for start in (205, 25)]
    spot = flat(circle(0, 0, 29), tone.base), flat(circle(0, 0, 20), GLOSS), fill(circle(0, 0, 10), tone.base)
    return place([arrows, place(spot, scale=swell**2)], -5, 4, scale=swell)
