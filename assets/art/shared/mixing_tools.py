"""The tools of the mixing bowl: the flour sack, the water jug and the spoon; and a crank with its marking ring."""

from art.kit.canvas import picture, pictures
from art.kit.guides import arrow, turning_arrow
from art.kit.paint import FINE_LINE, LINE, bubble, fill, flat, gloss, knob, shadow, solid, speckle, stroke, tube
from art.kit.palette import BLUE, CHARCOAL, GLASS, GLOSS, GOLDEN, GREEN, RED, STEEL, WATER, WHITE, WOOD, YELLOW, Tone
from art.kit.shapes import arc, box, circle, ellipse, lens, path, turned
from art.kit.svg import both_sides, clip, cut_out, group, place

POURING_TILT = 60  # The game tips the sack and the jug to the left by this many degrees.

SACK_CANVAS = (220, 300)
SACKING = Tone("#ecc591", "#d3a468")

JUG_CANVAS = (256, 270)
JUG_SPOUT = (-95, -115)  # Tipped, this point lies on the water's emitter.

SPOON_CANVAS = (260, 270)
SPOON_GRIP = (108, -113)  # Under the finger.
SPOON_HEAD = (-46, 34)  # Stays inside the bowl wherever the finger stirs.


def wheat_ear():
    """An ear of wheat about the origin, 70 high."""
    grain = flat(lens(22, 11), GOLDEN.base, 1.5, GOLDEN.shade)
    pairs = both_sides(place(grain, 0, y, -52) for y in (-6, 8, 22))
    return group(stroke("M0 36V-14", GOLDEN.shade, 3), pairs, place(grain, 0, -14, -90))


@picture("noddles_flour_tool_move.png", SACK_CANVAS, standing=False)
@picture("noddles_flour_tool_thumb.png", SACK_CANVAS)
def flour_sack(standing=True):
    """An open sack of flour. Tipped, the left end of its cuff lies on the flour's emitter."""
    sack = "M-66 -84C-82 -20 -98 60 -84 112Q-94 128 -74 126Q0 140 74 126Q94 128 84 112C98 60 82 -20 66 -84Z"
    stripes = stroke("M-100 96Q0 122 100 96", RED.base, 9), stroke("M-50 -62l-6 26M48 -62l7 24", SACKING.shade)
    mound = "M-66 -100Q-50 -126 -22 -128Q2 -152 26 -128Q52 -124 66 -100V-80H-66Z"
    cuff = "M-76 -112Q0 -84 76 -112Q88 -94 76 -76Q0 -48 -76 -76Q-88 -94 -76 -112Z"
    return group(
        standing and shadow(8, 126, 100, 20),
        solid(sack, SACKING, stripes, depth=14),
        solid(ellipse(0, 24, 48, 52), WHITE, place(wheat_ear(), 0, 24, scale=1.15), depth=3, line=FINE_LINE),
        gloss("M-66 -18q-8 30 -8 60", 6, 0.5),
        flat(ellipse(0, -108, 76, 16), SACKING.shade, LINE),
        solid(mound, WHITE, speckle(WHITE.shade, 1.6, 14, 0, -114, 44, 14), line=FINE_LINE),
        solid(cuff, SACKING.paler(0.3), depth=6),
    )


def _jug_water(tilt):
    """The water in a jug that is tipped by `tilt`: its surface stays level, and reaches the spout when pouring."""
    on_surface = (JUG_SPOUT[0] + 22, JUG_SPOUT[1] - 12) if tilt == POURING_TILT else (0, -40)
    level = turned(on_surface, -tilt)[1]
    body = fill(box(0, level + 150, 500, 300), BLUE.base)
    surface = fill(ellipse(0, level, 66 + tilt * 1.6, 10), WATER.base)
    bubbles = bubble(22, level + 66, 7), bubble(4, level + 98, 5), bubble(-14, level + 44, 4)
    return place([body, surface, bubbles], turn=tilt)


@pictures("water_movejug_ani_{}.png", JUG_CANVAS, {1: 0, 2: 22, 3: POURING_TILT})
@picture("water_Thumb_Jug.png", JUG_CANVAS, 0, standing=True)
def water_jug(tilt, standing=False):
    """A glass jug, held by its handle on the right, with its water as it lies when the game tips it by `tilt`."""
    glass = path("M", JUG_SPOUT, "L60 -108Q56 -46 72 24Q86 112 0 112Q-86 112 -72 24Q-60 -36 -66 -74Z")
    mouth = path("M", JUG_SPOUT, "Q-10 -134 60 -108Q0 -86", JUG_SPOUT, "Z")
    shade = cut_out(ellipse(-22, -10, 86, 114), fill(box(30, 50, 140, 160), BLUE.shade, 0.55))
    return group(
        standing and shadow(12, 108, 90, 20),
        tube("M58 -70C128 -82 130 44 70 52", GLASS, 17, LINE),
        solid(glass, GLASS, _jug_water(tilt), clip(box(0, 50, 200, 160), shade), depth=9),
        flat(mouth, GLASS.shade),
        tilt == POURING_TILT and clip(mouth, _jug_water(tilt)) + stroke(mouth, width=FINE_LINE),
        gloss("M-48 -8q-12 44 -3 76", 9),
    )


@picture("spoon_sidetool.png", SPOON_CANVAS)
def wooden_spoon():
    """A wooden spoon, with a bright knob where the finger belongs."""
    hollow = solid(ellipse(0, 0, 32, 21), Tone(WOOD.shade, WOOD.base), depth=-5, line=0)
    return group(
        tube(path("M", SPOON_HEAD, "L", SPOON_GRIP), WOOD, 17, LINE),
        place([solid(ellipse(0, 0, 45, 32), WOOD, depth=4), hollow], *SPOON_HEAD, -43),
        tube(path("M66 -73L", SPOON_GRIP), RED, 23, LINE),
        knob(*SPOON_GRIP, 19),
    )


def dipped(tool, x, y, reach):
    """A tool whose tip goes under a surface at (x, y), within a ripple that spreads `reach` to either side."""
    above_surface = path(arc(x, y, reach, 12, 180, 0), "H200V-200H", x - reach, "Z")
    ripple = gloss(arc(x, y + 2, reach, 14, 15, 165), 5, 0.8)
    return group(shadow(x, y + 2, reach + 4, 16), clip(above_surface, tool), ripple)


@picture("spoon_sidetool1.png", SPOON_CANVAS)
def dipped_spoon():
    """The spoon with its tip sunk in the bowl. Only strokes at the knob's height stir, so an arrow lies there."""
    to_and_fro = both_sides(arrow([(0, 0), (26, 0)], YELLOW, 11)), stroke(path("M-14 0H14"), YELLOW.base, 11)
    return group(
        dipped(wooden_spoon(), SPOON_HEAD[0] - 6, SPOON_HEAD[1] + 12, 42),
        place(to_and_fro, SPOON_GRIP[0] - 78, SPOON_GRIP[1]),
    )


def crank_arm(pivot, grip, tone, knob_radius):
    """A steel arm from the point of its axle to that of a big, bright knob."""
    return group(
        tube(path("M", pivot, "L", grip), STEEL, 22, LINE),
        solid(circle(*pivot, 19), STEEL, fill(circle(*pivot, 6), CHARCOAL.base), depth=4),
        knob(*grip, knob_radius, tone),
    )


@picture("noddles_Machine_Round_Effect.png", (150, 150))
def crank_ring():
    """Arrows in a ring, which the game turns about a crank's knob."""
    arrows = [turning_arrow(0, 0, 55, 55, start, start + 76, GREEN, 10) for start in (0, 120, 240)]
    return group(stroke(circle(0, 0, 55), GLOSS, 26, 0.45), arrows)
