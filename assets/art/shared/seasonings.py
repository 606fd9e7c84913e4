"""What seasons the wok: oil, soy sauce, salt, pepper and chilli sauce; at rest, in the air and on the food."""

from art.kit.canvas import from_child, from_screen, picture, pictures
from art.kit.paint import FINE_LINE, LINE, drum, fill, flat, gloss, scatter, shadow, solid, speckle, stroke, tube
from art.kit.palette import BLUE, CHARCOAL, GLOSS, GREEN, OIL, ORANGE, RED, SOY, STEEL, WHITE, YELLOW, Tone
from art.kit.shapes import blob, box, circle, curve, drop, ellipse, lens, path, wave
from art.kit.svg import group, place
from art.kit.vessels import Bowl, bottle
from art.shared import ingredients

OIL_CANVAS = (104, 272)  # Tipped, the bottle has its mouth on the oil's emitter.
SAUCE_CANVAS = (116, 280)
CHILLI_CANVAS = (130, 240)
SPOON_CANVAS = (170, 320)  # Tall enough to meet the food when the finger goes where the hand points.
SPOON_BOWL = (-40, 61)  # While it sprinkles, this point is just over the emitter.
LAYER_CANVAS = (280, 130)

CHILLI_SAUCE = Tone("#f0452f", "#c62d22")
SALT = Tone(GLOSS, "#e2e8f0")
PEPPER = Tone("#7b6a5e", "#54463f")
CUP = Bowl(radius=80, depth=104, tone=BLUE, dots=ORANGE.base)
CUP_RIM_Y = -36


def _sunflower():
    """The flower on the oil's label."""
    petals = [place(flat(lens(27, 13), YELLOW.base, 1.5, YELLOW.deep), turn=turn) for turn in range(0, 360, 36)]
    return group(petals, solid(circle(0, 0, 11), SOY, depth=2, line=2))


@picture("p1_soup_oiltool1.png", OIL_CANVAS, None)
@picture("p1_soup_oiltool.png", OIL_CANVAS, GREEN)
def oil_bottle(cap):
    """Sunflower oil, closed or open. Its shadow is a picture of its own."""
    return bottle(96, 260, OIL, cap, _sunflower(), standing=False)


@picture("p1_soup_oiltool_sh.png", (140, 40))
def oil_bottle_shadow():
    """The shadow at the bottle's foot."""
    return shadow(7, 0, 60, 15)


@picture("p1_soup_saucetool_move.png", SAUCE_CANVAS, standing=False)
@picture("p1_soup_saucetool.png", (140, 300), standing=True)
def sauce_bottle(standing):
    """Soy sauce with a pod on its label: closed at rest, and open in the hand."""
    pod = place(ingredients.pea_pod(), 2, 1, -28, 0.46)
    return bottle(100, 272, SOY, RED if standing else None, pod, standing)


def _squirt(course, tone, width, landing):
    """A jet of thick sauce, and the drops that it throws up where it lands."""
    drops = [
        place(flat(drop(0, 0, radius), tone.base, 2), landing[0] + x, landing[1] + y, 180 + x * 2)
        for x, y, radius in ((-24, -14, 4.5), (22, -18, 4), (33, -4, 3))
    ]
    splash = solid(blob(*landing, 22, 9, seed=2, wobble=0.16), tone, depth=3, line=2.5)
    return group(splash, tube(course, tone, width, line=2.5), drops)


@picture("p1_soupview_sauceani.png", (170, 190))
def sauce_jet():
    """The jet from the bottle's mouth. It is drawn as it is seen, then the game's turn and scale are undone."""
    landing = (0, 36)
    return place(_squirt(path("M43 -52Q6 -16", landing), SOY, 12, landing), turn=-40, scale=1 / 0.8)


@picture("p1_soup_chilli_sauce_move.png", CHILLI_CANVAS, standing=False)
@picture("p1_soup_chilli_sauce_tool.png", CHILLI_CANVAS, standing=True)
def chilli_bottle(standing):
    """A squeezy bottle with a chilli on its label."""
    body = "M-28 -52Q-48 -46 -48 -20Q-42 30 -48 84Q-48 104 0 104Q48 104 48 84Q42 30 48 -20Q48 -46 28 -52Z"
    label = flat(circle(0, 0, 34), WHITE.base), place(ingredients.chilli(), 1, 0, -24, 0.5)
    return group(
        standing and shadow(6, 101, 58, 15),
        solid(body, CHILLI_SAUCE, depth=10),
        gloss("M-35 -14q0 -20 12 -25"),
        place(label, 0, 34),
        drum(0, -68, 30, 8, 18, GREEN, line=FINE_LINE),
        solid("M-13 -68L-4 -106Q0 -110 4 -106L13 -68Q0 -61 -13 -68Z", GREEN, depth=4, line=FINE_LINE),
    )


@picture("p1_soup_chilli_saucepar.png", (120, 330))
def chilli_jet():
    """The jet from the tipped bottle's nozzle down to the food."""
    nozzle, landing = (from_screen(*point, centre=(350, 495)) for point in ((358, 645), (338, 442)))
    course = curve([nozzle, (-10, -144), (-18, -100), (-11, -50), (-17, 0), landing])
    return _squirt(course, CHILLI_SAUCE, 9, landing)


@picture("p1_soupview_kadai_sauce.png", LAYER_CANVAS)
def sauce_on_food():
    """Glossy pools of soy sauce."""
    pools = ((0, 2, 72, 31), (-102, -6, 26, 13), (100, 18, 28, 14), (70, -36, 20, 10), (-58, 42, 19, 9))
    return group(
        (solid(blob(*pool, seed=seed, wobble=0.2), SOY, depth=3, line=2) for seed, pool in enumerate(pools)),
        gloss("M-44 -4q12 -12 34 -14M-112 -9h8M90 14h9", 4, 0.5),
    )


@picture("p1_soupview_kadai_chillisauce.png", LAYER_CANVAS)
def chilli_on_food():
    """A squiggle of chilli sauce."""
    return tube(wave((-100, 4), (84, -4), 28, 7), CHILLI_SAUCE, 10, line=2.5)


def _grains(tone, count, x, radius_x, radius_y):
    """Coarse grains, strewn over an ellipse about (x, 0)."""
    grain = flat(box(0, 0, 6, 6, 2), tone.base, 1.2, tone.deep)
    return scatter(grain, count, x, 0, radius_x, radius_y, seed=count)


def _mound(tone, radius, height):
    """A heap of a spice whose foot is about the origin."""
    slope = ("C", -radius * 0.6, -height * 0.5, -radius * 0.3, -height, 0, -height)
    far_slope = ("C", radius * 0.3, -height, radius * 0.6, -height * 0.5, radius, 0)
    shape = path("M", -radius, 0, slope, far_slope, "A", radius, radius * 0.4, 0, 0, 1, -radius, 0, "Z")
    area = (int(radius * 0.6), 0, -height * 0.2, radius * 0.9, height * 0.8)
    specks = speckle(tone.deep, 1.3, *area), speckle(tone.light, 1.3, *area, seed=1)
    return solid(shape, tone, specks, depth=radius * 0.14, line=2, ink=tone.deep)


@picture("p1_soupview_kadai_blackpepper.png", LAYER_CANVAS, PEPPER, 36)
@picture("p1_soupview_kadai_salt.png", LAYER_CANVAS, SALT, -26)
def spice_on_food(tone, x):
    """A little heap amid loose grains. Salt and pepper lie side by side."""
    return group(_grains(tone, 40 + x // 4, x, 92, 42), place(_mound(tone, 48, 34), x, 6))


@picture("p1_soup_sidecup_salt1.png", (180, 180), PEPPER, Bowl(CUP.radius, CUP.depth, YELLOW, CHARCOAL.base))
@picture("p1_soup_sidecup_salt.png", (180, 180), SALT, CUP)
def spice_cup(tone, cup):
    """A cup, heaped with a spice."""
    return place(cup.holding(place(_mound(tone, 74, 56), 0, 10)), 0, CUP_RIM_Y)


@picture("p1_soupview_saltspoon.png", SPOON_CANVAS)
def spice_spoon():
    """A small spoon with a bright handle, its bowl at the lower left."""
    x, y = SPOON_BOWL
    hollow = fill(ellipse(x, y - 1, 24, 14), STEEL.shade)
    return group(
        tube(path("M", x + 14, y - 8, "Q-6 30 54 -72"), STEEL, 10, LINE),
        tube("M10 0L54 -72", ORANGE, 22, LINE),
        solid(ellipse(x, y, 32, 22), STEEL, hollow, depth=4),
        stroke(path("M", x - 16, y + 2, "q6 7 18 7"), GLOSS, 3, 0.7),
    )


@pictures("p1_soupview_saltspoon_item{}.png", (80, 190), {1: SALT, 2: PEPPER})
def spoonful(tone):
    """A heaped spoonful, drawn off its own middle so that it lies in the spoon's bowl."""
    x, y = from_child(SPOON_CANVAS, 36, 36)
    return place(_mound(tone, 26, 23), SPOON_BOWL[0] - x, SPOON_BOWL[1] - y + 2)
