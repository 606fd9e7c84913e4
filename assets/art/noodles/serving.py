"""The serving plate, the four sauces, and the noodles before and after one is poured on."""

from art.kit.canvas import picture, pictures
from art.kit.paint import FINE_LINE, gloss, gloss_arc, shadow, solid
from art.kit.palette import BLUE, PURPLE
from art.kit.shapes import curve, on_ellipse, sine
from art.kit.svg import group, place
from art.kit.vessels import Bowl, plate
from art.noodles.strands import BOILED, SAUCES, flecks, heap

NOODLES_CANVAS = (380, 250)
NOODLES_RADII = (170, 104)

BOWL_CANVAS = (180, 156)
SAUCE_BOWL = Bowl(radius=82, depth=88, tone=BLUE, foreshortening=0.55)
BOWL_RIM_Y = -22

POUR_CANVAS = (410, 260)
POUR_FRAMES = 3
BOWL_LIP = (-56, -10)  # Of the tipped bowl, on the pour's canvas.


@picture("noddles_bigPlate.png", (500, 350))
def serving_plate():
    """The big plate on which the dish is sauced, topped and eaten."""
    return plate(232, PURPLE, foreshortening=0.6)


def _serving(tone):
    """The whole heap of noodles, on its shadow."""
    return group(shadow(2, 14, NOODLES_RADII[0] + 6, NOODLES_RADII[1]), place(heap(*NOODLES_RADII, tone), -4, -2))


def _puddle(sauce, radius):
    """Sauce that lies on the noodles, about the origin."""
    height = radius * 0.52
    reaches = {turn: 1 + 0.1 * sine(7 * turn) + 0.06 * sine(3 * turn) for turn in range(0, 360, 6)}
    outline = curve([on_ellipse(0, 0, radius * r, height * r, turn) for turn, r in reaches.items()], closed=True)
    pool = solid(outline, sauce.tone, flecks(sauce, 7, radius * 0.7, height * 0.7), line=2.5)
    return group(pool, gloss_arc(0, 0, radius * 0.6, height * 0.55, 4))


@picture("Normal_Noodles.png", NOODLES_CANVAS)
def plain_noodles():
    """The boiled noodles."""
    return _serving(BOILED)


@pictures("noddles_platesauceapply_{}.png", NOODLES_CANVAS, SAUCES)
def sauced_noodles(sauce):
    """The same heap, coated with a sauce and crowned with a spoonful of it."""
    return group(_serving(sauce.noodles), flecks(sauce, 46, 146, 84), place(_puddle(sauce, 72), -4, -30))


@picture("noddles_sauceBowl.png", BOWL_CANVAS, standing=False)
@picture("noddles_sauceBowlshadow.png", BOWL_CANVAS)
def sauce_bowl(standing=True):
    """An empty sauce bowl, on its shadow unless it is lifted."""
    return place(SAUCE_BOWL.holding(standing=standing), 0, BOWL_RIM_Y)


@pictures("noddle_bowl_Sauce_{}.png", BOWL_CANVAS, SAUCES)
def sauce_in_bowl(sauce):
    """The sauce that fills a bowl, with a piece of what it is made of afloat."""
    floating = place(flecks(sauce, 14, 58, 24), 0, 6), place(sauce.emblem, 4, 5, scale=(1.05, 0.8))
    return place(SAUCE_BOWL.liquid(sauce.tone, 0.86, floating), 0, BOWL_RIM_Y)


def pouring_sauce(frame, sauce):
    """A ribbon of sauce from the bowl's lip to a puddle that grows with each frame."""
    ribbon = "M2 -44C-6 -18 -32 -8 -38 30Q-41 50 -48 68Q-26 78 -6 68Q-14 48 -10 30C-6 10 14 4 40 -8Q34 -38 2 -44Z"
    stream = solid(ribbon, sauce.tone, depth=5, line=FINE_LINE), gloss("M-12 -2q-13 12 -16 34", 4)
    return place([place(_puddle(sauce, 26 + 24 * frame), -32, 68), stream], *BOWL_LIP)


for number, each_sauce in SAUCES.items():
    frames = range(1, POUR_FRAMES + 1)
    pictures(f"noddles_sauce_ani_{number}_{{}}.png", POUR_CANVAS, frames, sauce=each_sauce)(pouring_sauce)
