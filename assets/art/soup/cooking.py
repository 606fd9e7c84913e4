"""What only the soup has on the counter: cornflour, its six vegetables, and the wok's way from stir-fry to soup."""

from art.kit.canvas import from_screen, picture, pictures
from art.kit.paint import FINE_LINE, LINE, bubble, flat, gloss, gloss_arc, shadow, solid, speckle, stroke, tube
from art.kit.palette import BLUE, GLOSS, GOLDEN, OIL, RED, SOY, WATER, WHITE, YELLOW, mix
from art.kit.shapes import arc, blob, ellipse, polygon, swirl, wave
from art.kit.svg import fade, group, place
from art.shared import ingredients
from art.shared.batter import BATTER
from art.shared.seasonings import CHILLI_SAUCE
from art.shared.wok import PIECE_CANVAS, PORTION_CANVAS, WOK, in_wok, juices, portion_in_wok, portion_on_dish, stirred
from art.soup.dish import BROTH, afloat

CARTON_CANVAS = (220, 250)
MIX_CANVAS = (350, 190)
MIX_ON_SCREEN = (343, 438)

# In the order in which they go into the wok: a piece, and how many of them a portion has.
VEGETABLES = {
    1: (ingredients.carrot_slice(), 24),
    2: (place(ingredients.broccoli(), scale=0.95), 16),
    3: (place(ingredients.mushroom_slice(), scale=0.95), 18),
    4: (place(ingredients.corn_kernel(), scale=1.2), 60),
    5: (place(ingredients.pea(), scale=1.1), 60),
    6: (ingredients.dice(RED, 21), 36),
}
FRYING_FRAMES = range(1, 8)
SIMMERING_FRAMES = range(8, 16)


@picture("soupview_flourtool_move.png", CARTON_CANVAS)
@picture("soupview_flourtool.png", CARTON_CANVAS)
def cornflour():
    """An open carton with a cob on it. Tipped, its left corner lies on the flour's emitter."""
    stripes = stroke("M-80 -62H60M-80 92H60", BLUE.base, 12)
    label = solid(ellipse(-10, 15, 50, 56), WHITE, depth=3, line=FINE_LINE)
    mound = "M-62 -86Q-40 -100 -22 -108Q2 -126 24 -110Q44 -102 62 -98L48 -80H-62Z"
    return group(
        flat(polygon([(-70, -84), (-46, -104), (74, -104), (50, -84)], 3), YELLOW.deep, LINE),
        solid(mound, WHITE, speckle(WHITE.shade, 1.6, 12, 0, -100, 36, 12), depth=5, line=FINE_LINE),
        solid(polygon([(50, -84), (74, -104), (74, 88), (50, 110)], 4), YELLOW.darker(0.16), depth=4),
        solid(polygon([(-70, -84), (50, -84), (50, 110), (-70, 110)], 6), YELLOW, stripes, label, depth=5),
        place(ingredients.corn_cob(), -10, 16, -62, 0.68),
        gloss("M-58 -44v20", 5),
    )


@picture("soupview_flourtool_shadow.png", (210, 60))
def cornflour_shadow():
    """The shadow at the carton's foot."""
    return shadow(8, -2, 92, 21)


@pictures("particle_soup_piece_{}.png", PIECE_CANVAS, VEGETABLES)
def falling_piece(vegetable):
    """One piece on its way from the dish to the wok."""
    return vegetable[0]


@pictures("p1_soup_salad_dish{}.png", PORTION_CANVAS, VEGETABLES)
def vegetable_on_dish(vegetable):
    """A portion, heaped."""
    return portion_on_dish(*vegetable)


@pictures("p1_soup_kadai_item{}.png", (310, 160), list(VEGETABLES))
def vegetable_in_wok(number):
    """A portion, strewn. The game shows it at 0.8, so it is drawn larger."""
    piece, count = VEGETABLES[number]
    return place(portion_in_wok(piece, count // 3 + 3, seed=number, scale=0.95), scale=1.1)


@pictures("p1_kadai_ani_mix_{}.png", MIX_CANVAS, FRYING_FRAMES)
def stir_fry(frame):
    """The vegetables, stirred on in each frame, in their own golden juices."""
    pieces = [place(piece, scale=0.86) for piece, _ in VEGETABLES.values()]
    oil = juices(mix(OIL, GOLDEN, frame / 7), frame)
    return in_wok(MIX_ON_SCREEN, oil, place(stirred(pieces, 78, frame * 32, 126, 50), 0, 14))


def _streak(tone, turn, width):
    """A sauce that is being stirred into the broth."""
    return stroke(swirl(0, 0, 126, 56, turn, rounds=1.25), tone.base, width)


@pictures("p1_kadai_ani_mix_{}.png", MIX_CANVAS, SIMMERING_FRAMES)
def simmering_soup(frame):
    """Streaks of sauce, batter and chilli that dissolve, frame by frame, into a golden broth."""
    done = SIMMERING_FRAMES.index(frame) / (len(SIMMERING_FRAMES) - 1)
    turn = frame * 30
    streaks = [_streak(tone, turn + 120 * arm, 11 - 6 * done) for arm, tone in enumerate((SOY, BATTER, CHILLI_SAUCE))]
    floating = place([fade(1 - done, streaks), stirred(afloat(0.8), 30, turn, 126, 52, seed=4)], 0, 9)
    return in_wok(MIX_ON_SCREEN, WOK.liquid(mix(BROTH.paler(0.5), BROTH, done), 0.88, floating))


@pictures("p1_soup_flourpourani_{}.png", (110, 200), (1, 2))
def batter_ribbon(frame):
    """Batter that runs from the tipped bowl's lip into the wok, rippling from one frame to the other."""
    sway = 3 if frame == 1 else -3
    lip, landing = (from_screen(*point, centre=(335, 505)) for point in ((346, 590), (334, 446)))
    ribbon = wave(lip, landing, sway, 3)
    pool = solid(blob(*landing, 30 + sway, 12, seed=frame), BATTER, depth=3, line=2.5, ink=BATTER.deep)
    return group(
        pool, tube(ribbon, BATTER, 19, 2.5, BATTER.deep), stroke(arc(*landing, 20, 6, 20, 160), BATTER.base, 8)
    )


@picture("p1_soupview_kadai_water.png", (350, 180))
def water_in_wok():
    """Water that the food shows through."""
    surface = ellipse(0, 5, 170, 79)
    ripples = stroke(arc(0, 5, 110, 48, 290, 400) + arc(0, 5, 70, 29, 100, 220), GLOSS, 4, 0.7)
    return group(
        fade(0.5, solid(surface, WATER, depth=-7, line=0)),
        stroke(surface, WATER.light, 3),
        ripples,
        gloss_arc(0, 6, 148, 64),
        (bubble(*each) for each in ((-126, 18, 7), (120, -14, 8), (138, 10, 5), (40, -56, 5))),
    )
