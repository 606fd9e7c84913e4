"""The big mixing bowl, the dough that is made in it, and the arrows that ask for stirring.

Everything here shares the bowl's canvas. To fill the bowl, draw about the middle of its rim and wrap the drawing in
`in_mixing_bowl`; the opening reaches 164 to either side of that point and 83 above and below it.
"""

from art.kit.canvas import from_screen, picture, pictures
from art.kit.guides import turning_arrow
from art.kit.paint import FINE_LINE, bubble, gloss, gloss_arc, shadow, solid, speckle, stroke
from art.kit.palette import DOUGH, ORANGE, RED, TEAL, WATER, WHITE
from art.kit.shapes import arc, blob, swirl
from art.kit.svg import clip, fade, group, place
from art.kit.vessels import Bowl

CANVAS = (370, 340)
BOWL = Bowl(radius=181, depth=190, tone=TEAL, dots=RED.base, foreshortening=0.53)
RIM_Y = -38
STIR_FRAMES = 8

# The game centres the arrows on ARROWS_AT, but the spoon stirs only while the finger keeps to a strip over the bowl's
# far rim, where the handle's knob lies. The arrows circle the middle of that strip, on a canvas big enough to reach it.
ARROWS_AT = (425, 425)
STIR_STRIP_MIDDLE = (585, 566)
STIR_RADII = (74, 22)
ARROW_CANVAS = (540, 380)


def in_mixing_bowl(*contents):
    """Contents drawn about the middle of the rim, cut to the bowl and moved to their place on its canvas."""
    return place(BOWL.inside(contents), 0, RIM_Y)


@picture("p1_soupview_bowl1.png", CANVAS, standing=False)
@picture("noddles_Back_Part.png", CANVAS)
def bowl_back(standing=True):
    """The whole empty bowl, on its shadow unless it is lifted."""
    return place(BOWL.holding(standing=standing), 0, RIM_Y)


@picture("noddles_Front_Part.png", CANVAS)
def bowl_front():
    """The near wall, which lies over the contents."""
    return place(BOWL.front(), 0, RIM_Y)


@picture("noddle_bowlPoweder.png", CANVAS)
def flour():
    """A soft mound of flour."""
    mound = "M-150 70C-150 20 -112 6 -84 -8C-54 -22 -40 -52 0 -56C38 -60 52 -26 86 -12C120 2 150 20 150 70V110H-150Z"
    slopes = stroke("M-22 -30q-14 20 -40 30M30 -26q10 18 34 28M-84 34q18 10 40 8M40 44q24 2 44 -10", WHITE.shade)
    grains = speckle(WHITE.shade, 2, 40, 0, 28, 125, 48)
    dusting = speckle(WHITE.base, 2.5, 40, 0, 0, 150, 62, seed=1)
    return in_mixing_bowl(dusting, solid(mound, WHITE, slopes, grains, depth=12, line=FINE_LINE))


@picture("noddles_bowlWater.png", CANVAS)
def water():
    """A pool of water that the flour shows through."""
    pool = blob(6, 32, 116, 44, seed=5, wobble=0.06)
    ripples = stroke(arc(26, 30, 52, 18, 300, 600) + arc(26, 30, 24, 8, 120, 400), WATER.light, 3)
    return in_mixing_bowl(
        fade(0.85, solid(pool, WATER, ripples, line=FINE_LINE, ink=WATER.shade)),
        gloss_arc(4, 34, 92, 30),
        (bubble(*each) for each in ((-58, 44, 6), (-42, 55, 4), (92, 32, 5))),
    )


def spoon_trail(shape, tone):
    """A furrow along the shape in something soft, with a light ridge beside it."""
    return group(stroke(shape, tone.shade, 7), place(stroke(shape, tone.light, 3), -2, -5))


@pictures("noddle_bowlPoweder{}.png", CANVAS, range(1, 4))
def mixed_dough(frame):
    """Soft dough with the spoon's swirl in it, a third of a turn further in each frame."""
    folds = spoon_trail(swirl(0, 14, 114, 48, frame * 120), DOUGH)
    lumps = speckle(WHITE.base, 3, 14, 0, 20, 125, 52, seed=frame)
    dough = solid(blob(0, 24, 146, 72, frame, 0.07, 13), DOUGH, folds, lumps, depth=10, line=FINE_LINE)
    return in_mixing_bowl(dough)


def dough_ball():
    """A smooth ball of dough about the origin, 220 wide and 160 high."""
    ball = "M0 -80C70 -82 112 -30 110 18C108 66 56 80 0 80S-108 66 -110 18C-112 -30 -70 -78 0 -80Z"
    creases = stroke("M-30 -22q26 -20 60 -8M30 16q24 -10 44 4M-66 26q14 12 34 10", DOUGH.shade)
    dusting = speckle(WHITE.base, 2.6, 22, 6, -52, 52, 18)
    return group(solid(ball, DOUGH, creases, dusting, depth=14), gloss("M-86 -4q8 -36 40 -50", 8, 0.85))


@picture("noddle_bowlPoweder4.png", CANVAS)
def finished_dough():
    """The ball of dough at the bottom of the bowl."""
    floor = shadow(10, 58, 132, 46), speckle(WHITE.base, 3, 50, 0, 40, 150, 50)
    return in_mixing_bowl(clip(BOWL.opening, floor), place(dough_ball(), 0, 2))


@pictures("noddle_bowl_arrow_ani{}.png", ARROW_CANVAS, range(1, STIR_FRAMES + 1))
def stirring_arrows(frame):
    """Two arrows that chase each other round the knob's strip; the frames make half a turn, which closes the loop."""
    turn = frame * 180 / STIR_FRAMES
    middle = from_screen(*STIR_STRIP_MIDDLE, ARROWS_AT)
    return group(
        turning_arrow(*middle, *STIR_RADII, start + turn, start + turn + 120, ORANGE, 13) for start in (0, 180)
    )
