"""Washing the rice: the small bowl it comes in, the paddle, the strainer, and the water that runs off."""

from art.kit.canvas import from_child, picture, pictures
from art.kit.guides import arrow
from art.kit.paint import LINE, bubble, fill, flat, gloss, knob, solid, sparkle, stroke, tube
from art.kit.palette import BLUE, GLOSS, ORANGE, RED, WATER, WHITE, YELLOW, Tone
from art.kit.shapes import arc, box, circle, drop, ellipse, path
from art.kit.svg import both_sides, group, place
from art.kit.vessels import Bowl
from art.rice.dish import BOILED, grain, rice_heap

DUSTY = Tone("#fff7ea", "#f7dcb6")
RAW_GRAIN_SCALE = 0.94  # Of a boiled grain.

MINI_CANVAS = (346, 248)
MINI_BOWL = Bowl(radius=148, depth=138, tone=ORANGE, dots=BLUE.base, foreshortening=0.5)
MINI_RIM = from_child(MINI_CANVAS, 173, 150)  # Tipped, the left end of this rim lies on the rice's emitter.

PADDLE_CANVAS = (300, 320)
PADDLE_GRIP = (95, -110)  # Under the finger.
PADDLE_HEAD = (-74, 88)  # On the probe.

STREAM_FRAMES = 3


def raw_rice(radius_x, radius_y, tone, seed=0):
    """A heap of grains that are still small and hard."""
    return place(rice_heap(radius_x / RAW_GRAIN_SCALE, radius_y / RAW_GRAIN_SCALE, tone, seed), scale=RAW_GRAIN_SCALE)


@picture("particle_rice_grain.png", (26, 26))
def falling_grain():
    """One grain on its way from a bowl."""
    return flat(ellipse(0, 0, 11, 5.5), BOILED.base, 2, DUSTY.deep)


@picture("rv_p0_minibowl.png", MINI_CANVAS)
def mini_bowl():
    """The small bowl, empty."""
    return place(MINI_BOWL.holding(standing=False), *MINI_RIM)


@picture("rv_p0_minibowl_front.png", MINI_CANVAS)
def mini_bowl_front():
    """Its near wall."""
    return place(MINI_BOWL.front(), *MINI_RIM)


@picture("rv_p0_minibowl_shadow.png", (280, 70))
def mini_bowl_shadow():
    """The shadow at its foot."""
    return place(MINI_BOWL.shadow(), 0, 6 - MINI_BOWL.depth + MINI_BOWL.radius * 0.08)


@picture("rv_p0_minibowl_rice.png", (270, 180))
def rice_in_mini_bowl():
    """Unwashed rice, heaped to the rim."""
    return place(raw_rice(118, 62, DUSTY), 0, -12)


@picture("rv_p0_bowl_rice_wash.png", (310, 220), washed=True)
@picture("rv_p0_bowl_rice.png", (310, 220))
def rice_in_big_bowl(washed=False):
    """The rice in the mixing bowl: dusty, or white and glinting."""
    glints = [sparkle(x, y, radius, WATER.shade) for x, y, radius in ((-70, -24, 14), (24, -34, 11), (78, 4, 13))]
    return place([raw_rice(128, 52, BOILED if washed else DUSTY, seed=1), washed and glints], -5, -25)


def paddle():
    """A slotted paddle with a bright knob where the finger belongs."""
    slots = [flat(box(0, y, length, 9, 5), YELLOW.deep, 0) for y, length in ((-19, 54), (0, 74), (19, 54))]
    blade = solid(ellipse(0, 0, 62, 44), YELLOW, slots, depth=6), gloss(arc(0, 0, 52, 34, 230, 290), 5)
    return group(
        tube(path("M", PADDLE_HEAD, "L", PADDLE_GRIP), YELLOW, 22, LINE),
        place(blade, *PADDLE_HEAD, -50),
        tube(path("M44 -50L", PADDLE_GRIP), RED, 28, LINE),
        knob(*PADDLE_GRIP, 24),
    )


@picture("rv_p0_rice_washtools_1.png", PADDLE_CANVAS)
def waiting_paddle():
    """The paddle, over two arrows that ask for rubbing to and fro."""
    to_and_fro = both_sides(arrow([(16, 0), (34, -2), (52, -8)], ORANGE, 11))
    return group(place(to_and_fro, 74, 22), paddle())


@picture("rv_p0_rice_washtools_1_1.png", PADDLE_CANVAS)
def working_paddle():
    """The paddle in suds, with grains clinging to it."""
    suds = [bubble(*each) for each in ((-48, 30, 13), (-26, 50, 10), (2, 54, 14), (28, 38, 9), (-56, 6, 8))]
    grains = [place(grain(), *pose, RAW_GRAIN_SCALE) for pose in ((-26, 22, 20), (10, 26, -40), (-8, 36, 70))]
    return group(paddle(), place([grains, suds], *PADDLE_HEAD))


@picture("rv_p0_rice_washtools_2.png", (300, 220))
def strainer():
    """A half-moon strainer that is held over the low side of the tipped bowl, and keeps the rice in."""
    moon = "M-82 -26Q0 -50 82 -26C82 34 44 72 0 72S-82 34 -82 -26Z"
    rows = ((-14, 3), (8, 3), (30, 2), (50, 1))
    holes = "".join(circle(column * 19, y, 5) for y, reach in rows for column in range(-reach, reach + 1))
    sieve = solid(moon, YELLOW, fill(holes, YELLOW.deep), depth=6), gloss("M-66 -24Q-40 -32 -14 -33", 5)
    handle = tube("M70 -8H150", RED, 24, LINE)
    return place([handle, sieve], -30, -10, -30)


@pictures("rv_p0_rice_waterani{}.png", (90, 160), range(1, STREAM_FRAMES + 1))
def wash_water(frame):
    """A jet of cloudy water from the strainer to the small bowl, its highlights further down in each frame."""
    cloudy = WATER.paler(0.15)
    jet = "M-30 -60Q8 -34 12 58"
    phase = frame / STREAM_FRAMES
    glints = stroke(jet, GLOSS, 4, 0.9, dashes=(8 + 14 * phase, 26))
    splash = [
        flat(drop(12 + side * (14 + 12 * phase), 62 - 20 * phase, 4), WHITE.base, 2, cloudy.shade) for side in (-1, 1)
    ]
    ring = stroke(arc(12, 62, 12 + 16 * phase, 5 + 6 * phase, -30, 210), GLOSS, 3, 0.9)
    return group(ring, tube(jet, cloudy, 14, 2, BLUE.base, shine=False), glints, splash)
