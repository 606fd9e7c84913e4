"""The six toppings, the panel that offers them, the chopsticks that feed the panda, and the finished dish."""

from art.kit.canvas import picture, pictures
from art.kit.paint import fill, scatter, shadow, solid, stroke
from art.kit.palette import BLUE, DOUGH, RED, WHITE, WOOD, YELLOW
from art.kit.shapes import box, ellipse, path, polygon, wave
from art.kit.svg import group, place
from art.noodles.serving import sauced_noodles, serving_plate
from art.noodles.strands import PITCH, SAUCES, flecks, outlined
from art.shared import ingredients

# Each is about 76 units across. The panel lists them from the last down, so the first is at the bottom.
TOPPINGS = {
    1: place(ingredients.carrot_slice(), scale=1.7),
    2: place(ingredients.mushroom_slice(), scale=1.5),
    3: place(ingredients.tomato_slice(), scale=1.4),
    4: place(ingredients.broccoli(), turn=14, scale=1.4),
    5: place(ingredients.boiled_egg_half(), turn=24, scale=1.45),
    6: place(ingredients.prawn(), -2, -2, scale=1.5),
}
TOPPING_CANVAS = (100, 100)

PANEL_CANVAS = (190, 610)
STICKS_CANVAS = (290, 190)
STICKS_TIP = (-90, -32)  # Under the finger, and at the mouth for the bite.


@picture("noddle_topping_Panel.png", PANEL_CANVAS)
def topping_panel():
    """A tall wooden tray. Its frame is thin, because the list scrolls almost to the edge."""
    width, height = PANEL_CANVAS
    lining = DOUGH.paler(0.3)
    return group(
        solid(box(0, 0, width - 4, height - 4, 26), WOOD, depth=4),
        solid(box(0, -1, width - 28, height - 20, 18), lining, depth=-5, line=2, ink=WOOD.deep),
    )


@pictures("noddle_topping_panel_{}.png", (140, 108), TOPPINGS)
def topping_on_saucer(topping):
    """A topping as the panel offers it."""
    saucer = solid(ellipse(0, 4, 64, 42), WHITE, stroke(ellipse(0, 4, 55, 34), BLUE.base, 3), depth=4)
    return group(shadow(3, 11, 64, 42), saucer, place(topping, 0, -4))


@pictures("noddles_toppinguse_{}.png", TOPPING_CANVAS, TOPPINGS)
def held_topping(topping):
    """A topping in the air: under the finger, or on its way into the mouth."""
    return place(topping, scale=1.08)


@pictures("noddles_toppinguseextra_{}.png", TOPPING_CANVAS, TOPPINGS)
def lying_topping(topping):
    """A topping that rests on the noodles."""
    return group(shadow(4, 14, 38, 27), place(topping, scale=(1, 0.92)))


def _chopstick(turn):
    """One lacquered chopstick, its tip just beyond the origin."""
    stick = polygon([(-26, -4), (214, -8), (214, 8), (-26, 4)], 5)
    bands = fill(box(176, 0, 12, 20) + box(194, 0, 5, 20), YELLOW.base), fill(box(0, 0, 70, 20), WOOD.base)
    return place(solid(stick, RED, bands, depth=3, line=3), turn=turn)


def in_chopsticks(morsel, gap):
    """Chopsticks that hold a morsel at their tip, one behind it and one in front, `gap` apart."""
    return place(
        [place(_chopstick(20), 0, -gap / 2), morsel, place(_chopstick(23 - gap * 0.1), 0, gap / 2)], *STICKS_TIP
    )


@pictures("noddles_topping_instick_use_{}.png", STICKS_CANVAS, TOPPINGS)
def topping_in_chopsticks(topping):
    """A topping on its way to the panda."""
    return in_chopsticks(place(topping, scale=0.9), gap=34)


@pictures("noddles_instick_use_{}.png", STICKS_CANVAS, SAUCES)
def noodles_in_chopsticks(sauce):
    """A helping of noodles that hangs from the chopsticks."""
    courses = []
    for lane, length in enumerate((78, 100, 86, 108, 72)):
        x, top = (lane - 2) * PITCH, -14 + lane * 3
        over = path("M", x + 12, top + 10, "C", x + 12, top - 14, x - 2, top - 14, x - 2, top + 14)
        courses.append(over + wave((x - 2, top + 14), (x - 4, length), 2.5, 3).replace("M", "L"))
    noodles = outlined(courses[::-1], sauce.noodles)
    return in_chopsticks([noodles, place(flecks(sauce, 7, 18, 36), -4, 36)], gap=14)


def noodle_dish(sauce=SAUCES[4]):
    """The finished dish on its plate, about the origin: 500 wide and 350 high."""
    places = {1: (-112, 4), 2: (-52, -66), 3: (108, -8), 4: (52, -72), 5: (-42, 42), 6: (46, 36)}
    peas = scatter([ingredients.pea(), ingredients.ring_slice()], 12, 0, -12, 140, 80, seed=2)
    toppings = [place(lying_topping(TOPPINGS[kind]), *point, scale=0.9) for kind, point in places.items()]
    return group(serving_plate(), place(sauced_noodles(sauce), 5, -10), peas, toppings)
