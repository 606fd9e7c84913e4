"""Eggs, from the dish through the wok to a heap of scramble."""

from art.kit.canvas import from_child, picture, pictures
from art.kit.paint import FINE_LINE, gloss_arc, scatter, shadow, solid, stroke
from art.kit.palette import BLUE, GLASS, WHITE, YELLOW, mix
from art.kit.shapes import blob, curve, drop, ellipse, on_ellipse, path, polyline, scallop
from art.kit.svg import clip, cut_out, fade, group, place
from art.kit.vessels import plate
from art.rice.dish import egg_curd
from art.shared import ingredients
from art.shared.serving import SPOON_BOWL, serving_spoon
from art.shared.wok import stirred

DISH_CANVAS = (242, 140)
HELD_CANVAS = (150, 150)
SPOON_CANVAS = (318, 152)
SPOON_HEAD = from_child(SPOON_CANVAS, 59, 48)

RAW_WHITE = mix(GLASS, WHITE, 0.6)
BEATEN = mix(ingredients.YOLK, YELLOW, 0.5)
SCRAMBLING_FRAMES = range(1, 8)
CRACK = [(-40, 2), (-20, -6), (-10, 6), (0, -7), (10, 6), (20, -5), (40, 3)]


@picture("rv_p4_egg_dish.png", DISH_CANVAS)
def egg_dish():
    """A small plate, as blue as the spoon that serves onto it."""
    return place(plate(112, BLUE, foreshortening=0.46), -2, 0)


@picture("rv_p4_eggtool.png", (76, 92))
def egg_on_dish():
    """An egg, standing on its shadow."""
    return group(shadow(5, 22, 27, 9), place(ingredients.egg(), 0, -8, scale=0.92))


@picture("rv_p4_egg_move.png", HELD_CANVAS)
def held_egg():
    """An egg on its side, ready for cracking."""
    return place(ingredients.egg(), turn=-90, scale=1.1)


def _shell_halves(gap, turn):
    """The held egg, broken across and hinged open at the top."""
    tip_side = path(polyline(CRACK), "V-60H-40Z")
    crack = clip(ellipse(0, 0, 30, 40), stroke(polyline(CRACK), width=FINE_LINE))
    tip, base = clip(tip_side, ingredients.egg()), cut_out(tip_side, ingredients.egg())
    return group(
        place([half, crack], side * gap, -gap, -90 - side * turn, 1.1) for side, half in ((-1, tip), (1, base))
    )


@pictures("rv_p4_egg_move{}.png", HELD_CANVAS, {1: 0, 2: 0.5, 3: 1})
def cracking_egg(opened):
    """The shell opens, from 0 to 1, and the egg slips out."""
    fall = 12 + 34 * opened
    white = solid(drop(0, fall, 17 + 9 * opened), RAW_WHITE, depth=3, line=2.5, ink=WHITE.deep)
    inside = opened and group(white, place(ingredients.yolk(14), 0, fall + 2))
    return group(inside, _shell_halves(22 * opened, 30 * opened))


@picture("rv_p4_egg_inkadai.png", (120, 84))
def egg_in_wok():
    """An egg that has just landed in the oil."""
    return place(ingredients.fried_egg(), scale=(1.12, 0.98))


@pictures("rv_p4_ani_mix_{}.png", (290, 150), SCRAMBLING_FRAMES)
def scrambling(frame):
    """Beaten egg that draws together and sets into curds, more of them in each frame."""
    cooked = SCRAMBLING_FRAMES.index(frame) / (len(SCRAMBLING_FRAMES) - 1)
    turn = frame * 45
    swirl = curve(on_ellipse(0, 0, 8 + step * 4, 3 + step * 1.6, turn + step * 30) for step in range(24))
    streaks = fade(1 - cooked, stroke(swirl, WHITE.base, 6), place(stroke(swirl, BEATEN.shade, 3), 3, 6))
    surface = blob(0, 0, 124 - 18 * cooked, 52 - 6 * cooked, frame, 0.04 + 0.06 * cooked, 13)
    pool = solid(surface, mix(BEATEN, YELLOW, cooked), streaks, depth=5, line=FINE_LINE, ink=BEATEN.deep)
    curds = stirred([egg_curd(), egg_curd(pale=True)], round(46 * cooked), turn, 92, 36)
    return place([pool, gloss_arc(0, 2, 96, 38), curds], -3, -10)


def scrambled_egg(radius_x, radius_y, seed=0):
    """A soft heap of curds about the origin."""
    mound = solid(scallop(0, 0, radius_x * 0.92, radius_y * 0.85, 11), YELLOW.darker(0.05), line=FINE_LINE)
    count = round(radius_x * radius_y / 125)
    curds = [egg_curd(), egg_curd(pale=True)]
    return group(mound, scatter(curds, count, 0, -2, radius_x * 0.86, radius_y * 0.8, seed, spin=40))


@picture("rv_p4_ani_mix_9.png", (200, 150))
def scramble_on_dish():
    """All the scrambled egg, served."""
    return place(scrambled_egg(76, 36), -2, -22)


@picture("rv_p4_done_spoon_item.png", (120, 90))
def scramble_on_spoon():
    """A spoonful of it."""
    return place(scrambled_egg(44, 25, seed=1), 0, -6)


@picture("rv_p4_done_spoon.png", SPOON_CANVAS)
def egg_spoon():
    """The long serving spoon, with its bowl under the scramble."""
    return place(serving_spoon(), SPOON_HEAD[0] - SPOON_BOWL[0], SPOON_HEAD[1] - SPOON_BOWL[1])
