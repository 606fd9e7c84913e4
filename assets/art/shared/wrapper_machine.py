"""The machine that presses dough into flat rounds for the momos and the fortune cookies, and the plate beside it."""

from art.kit.canvas import from_child, from_screen, picture
from art.kit.paint import FINE_LINE, drum, fill, flat, gloss, gloss_arc, shadow, solid, speckle, stroke
from art.kit.palette import BLUE, CHARCOAL, DOUGH, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW
from art.kit.shapes import arc, blob, box, circle, ellipse, on_ellipse, path, polygon, star
from art.kit.svg import cut_out, group, place
from art.kit.vessels import Bowl, plate
from art.shared.mixing_tools import crank_arm

# Where the game centres the pictures that must meet, and the screen points at which they do.
BODY_AT = (727, 423)
BEARING_AT = (836, 449)
AXLE = (843, 436)
OUTLETS = ((504, 451), (506, 478), (507, 512))

HOPPER = Bowl(radius=98, depth=90, tone=CHARCOAL, foreshortening=0.32)

# The game turns the handle about a fixed share of its width, so a wide canvas makes a short, chunky crank.
HANDLE_CANVAS = (350, 84)
HANDLE_PIVOT = from_child(HANDLE_CANVAS, 0.2 * HANDLE_CANVAS[0], 0.47 * HANDLE_CANVAS[1])
HANDLE_KNOB = from_child(HANDLE_CANVAS, 142, 39)

PLATE_DROP = 18  # The game places food by its middle, so the plate lies that much lower, under the food's foot.


def _outlets():
    """The steel head on the machine's left, with a lipped slot for each outlet."""
    slots = [from_screen(*outlet, BODY_AT) for outlet in OUTLETS]
    lip = group(
        solid(box(16, 0, 52, 22, 10), YELLOW, depth=3, line=FINE_LINE), fill(box(10, 0, 30, 7, 3.5), CHARCOAL.base)
    )
    head = polygon([(-208, -112), (-150, -104), (-150, 12), (-208, -4)], 14)
    return group(solid(head, STEEL, depth=9), (place(lip, *slot) for slot in slots))


def _window():
    """A round window on the two rollers and the sheet of dough between them, about the origin."""
    roller = solid(circle(0, 0, 21), STEEL, fill(circle(0, 0, 6), STEEL.deep), depth=4, line=FINE_LINE)
    sheet = flat("M-44 -50Q-8 -30 -7 0V60H7V0Q8 -30 44 -50Z", DOUGH.base, 2)
    inside = sheet, place(roller, -28, 4), place(roller, 28, 4), gloss_arc(0, 0, 48, 36, 4, 0.5)
    return group(solid(ellipse(0, 0, 70, 54), WHITE, depth=4), solid(ellipse(0, 0, 58, 43), CHARCOAL, inside, line=3))


@picture("momos_machine_part_1.png", (480, 350))
def body():
    """The purple case on its steel foot, with the outlets on its left."""
    case = polygon([(-166, -128), (150, -128), (172, -58), (172, 118), (-186, 118), (-186, -58)], 34)
    top = fill(box(0, -104, 400, 100), PURPLE.paler(0.28).base), stroke("M-186 -54H172", PURPLE.deep, FINE_LINE, 0.6)
    lights = [
        solid(circle(x, 78, 12), tone, depth=3, line=FINE_LINE) for x, tone in ((40, RED), (76, YELLOW), (112, TEAL))
    ]
    return group(
        shadow(6, 140, 212, 28),
        _outlets(),
        solid(box(-7, 124, 390, 48, 22), STEEL, depth=9),
        solid(case, PURPLE, top, depth=14),
        gloss("M-168 -26v44", 7, 0.5),
        place(_window(), -76, 46),
        lights,
    )


@picture("momos_machine_part_2.png", (124, 124))
def cog():
    """The cog that turns with the handle."""
    holes = [flat(circle(*on_ellipse(0, 0, 29, 29, turn), 6), YELLOW.deep, 0) for turn in range(0, 360, 72)]
    wheel = solid(star(0, 0, 61, points=12, waist=0.76, rounding=7), YELLOW, holes, depth=3)
    return group(wheel, flat(circle(0, 0, 11), STEEL.base))


@picture("momos_machine_part_3.png", (110, 116))
def bearing():
    """The screwed-on plate in which the axle sits."""
    screws = [flat(circle(*on_ellipse(0, 0, 28, 28, turn), 3), STEEL.shade, 1.5) for turn in range(45, 360, 90)]
    return place(solid(circle(0, 0, 38), WHITE, screws, depth=5), *from_screen(*AXLE, BEARING_AT))


@picture("momos_machine_part_4.png", HANDLE_CANVAS)
def handle():
    """The crank."""
    return crank_arm(HANDLE_PIVOT, HANDLE_KNOB, RED, 31)


@picture("momos_machine_part_5.png", (206, 76))
def hopper_back():
    """The hopper's rim and inside."""
    return place(HOPPER.back(), 1)


@picture("momos_machine_part_6.png", (136, 130))
def dough():
    """The lump of dough that is pressed."""
    creases = stroke("M-16 -16q16 -13 36 -4M8 4q14 -8 28 2", DOUGH.shade)
    dusting = speckle(WHITE.base, 2.2, 12, 2, -30, 28, 9)
    lump = solid(blob(0, 0, 58, 46, seed=6, wobble=0.05), DOUGH, creases, dusting, depth=10)
    return place([lump, gloss_arc(0, 0, 43, 33, 6, 0.9)], -4, -10)


@picture("momos_machine_part_7.png", (206, 224))
def hopper_front():
    """The funnel and its collar, which hide the dough as it sinks."""
    funnel = path(arc(0, 0, 95, HOPPER.rim_height, 180, 0), "L58 76Q0 100 -58 76Z")
    dots = [fill(circle(*on_ellipse(0, 30, 80, 28, angle), 5.5), WHITE.base) for angle in range(30, 151, 24)]
    wall = cut_out(ellipse(0, 0, HOPPER.radius, HOPPER.rim_height), solid(funnel, TEAL, dots, depth=10))
    return group(drum(0, 72, 64, 17, 14, STEEL), wall, HOPPER.near_rim())


@picture("momos_Plate.png", (390, 296))
def round_plate():
    """The plate that catches the rounds, and on which momos and cookies are served."""
    return place(plate(182, BLUE, 0.55), 0, PLATE_DROP)


def dough_round(radius, tone=DOUGH):
    """A thin round of dough about the origin, dusted with flour, 0.57 times as high as it is wide."""
    height = radius * 0.57
    dusting = speckle(WHITE.base, 1.7, round(radius / 4), 2, 0, radius * 0.72, height * 0.66, seed=3)
    rim = stroke(arc(0, 0, radius * 0.8, height * 0.72, 10, 80), tone.shade, 2.5)
    return group(
        solid(blob(0, 0, radius, height, seed=2, wobble=0.02), tone, dusting, rim, depth=5, line=FINE_LINE),
        gloss_arc(0, 0, radius * 0.8, height * 0.74, 4, 0.9),
    )
