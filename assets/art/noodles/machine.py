"""The noodle machine, its hopper and crank, and the plate that fills with noodles."""

from art.kit.canvas import from_screen, picture, pictures
from art.kit.paint import FINE_LINE, drum, fill, flat, gloss, gloss_arc, shadow, solid, speckle, stroke
from art.kit.palette import CHARCOAL, DOUGH, RED, STEEL, TEAL, WHITE, YELLOW
from art.kit.shapes import arc, between, blob, box, circle, ellipse, on_ellipse, path, polygon, star, wave
from art.kit.svg import cut_out, group, place
from art.kit.vessels import Bowl, plate
from art.noodles.strands import PITCH, RAW, heap, outlined
from art.shared.mixing_tools import crank_arm

# Where the game centres the pictures that must meet, and the screen points at which they do.
MACHINE_AT = (420, 450)
PORTIONS_AT = (768, 400)
AXLE = (240, 437)
NOZZLE = (632, 452)
PLATE_AT = (778, 345)

# The hopper is drawn below the middle of its canvas, which keeps it and the dough clear of the panel's buttons.
HOPPER = Bowl(radius=104, depth=100, tone=CHARCOAL, foreshortening=0.3)
HOPPER_RIM_Y = 51
DOUGH_Y = 80

CRANK_CANVAS = (170, 130)
CRANK_PIVOT = (59.5, 10.4)  # The game's anchor, (0.85, 0.42).
CRANK_KNOB = (CRANK_PIVOT[0] - 70, CRANK_PIVOT[1] + 7)

PORTIONS = 9


def _nozzle():
    """The steel barrel from which the noodles come, about the middle of its mouth."""
    holes = [circle(0, (lane - 2) * PITCH, 3.5) for lane in range(5)]
    return group(
        solid("M-90 -44H-44L0 -36V36L-44 44H-90Z", STEEL, stroke("M-44 -44q-14 44 0 88", width=FINE_LINE), depth=12),
        gloss("M-42 -28l22 4"),
        solid(ellipse(0, 0, 19, 40), YELLOW, depth=4),
        flat(ellipse(2, 0, 10, 29), STEEL.shade, 2),
        place(fill("".join(holes), CHARCOAL.base), 2),
    )


def _rollers():
    """A window on the ribbed rollers that cut the dough, about the origin."""
    ribs = stroke("".join(f"M{x} -12V12" for x in range(-60, 61, 12)), STEEL.deep, 2)
    roller = solid(box(0, 0, 150, 26, 6), STEEL, ribs, depth=6, line=FINE_LINE)
    sheet = fill(box(0, 0, 104, 90), DOUGH.base)
    inside = sheet, place(roller, 0, -15), place(roller, 0, 15)
    return group(
        solid(box(0, 0, 166, 104, 24), WHITE, depth=4), solid(box(0, 0, 144, 82, 16), CHARCOAL, inside, line=3)
    )


@picture("noddles_p1_Machine.png", (480, 370))
def machine():
    """A red machine with a cog for the crank on its left and the nozzle on its right."""
    case = polygon([(-190, -84), (118, -84), (140, -18), (140, 126), (-212, 126), (-212, -18)], 34)
    top = fill(polygon([(-230, -100), (160, -100), (160, -14), (-230, -14)]), RED.paler(0.22).base)
    edge = stroke("M-212 -14H140", RED.deep, FINE_LINE, 0.6)
    lights = [solid(circle(96, y, 11), tone, depth=3, line=FINE_LINE) for y, tone in ((26, YELLOW), (60, TEAL))]
    cog = solid(star(0, 0, 54, points=12, waist=0.76, rounding=7), YELLOW, depth=5)
    return group(
        shadow(-22, 150, 212, 30),
        place(_nozzle(), *from_screen(*NOZZLE, MACHINE_AT)),
        solid(box(-36, 132, 384, 50, 22), STEEL, depth=9),
        solid(case, RED, top, edge, depth=14),
        gloss("M-184 -46q4 -20 24 -22h22", 7),
        place(_rollers(), -20, 54),
        lights,
        place(cog, *from_screen(*AXLE, MACHINE_AT)),
    )


@picture("noddles_machine_topBack.png", (216, 176))
def hopper_back():
    """The hopper's rim and inside."""
    return place(HOPPER.back(), 0, HOPPER_RIM_Y)


@picture("noddles_machine_topFront.png", (216, 344))
def hopper_front():
    """The funnel and its collar. Its canvas is taller than the back's, to hide the dough however far that sinks."""
    funnel = path(arc(0, 0, 101, HOPPER.rim_height, 180, 0), "L56 88Q0 112 -56 88Z")
    dots = [fill(circle(*on_ellipse(0, 34, 84, 28, angle), 5.5), WHITE.base) for angle in range(30, 151, 24)]
    wall = cut_out(ellipse(0, 0, HOPPER.radius, HOPPER.rim_height), solid(funnel, YELLOW, dots, depth=10))
    return place([drum(0, 82, 62, 16, 16, STEEL), wall, HOPPER.near_rim()], 0, HOPPER_RIM_Y)


@picture("Noodles_Roll.png", (140, 280))
def dough_roll():
    """A plump roll of dough. It lies below the middle of its canvas, so that shrinking slows its sinking."""
    creases = stroke("M-20 -18q18 -14 40 -4M8 4q16 -8 32 2", DOUGH.shade)
    dusting = speckle(WHITE.base, 2.2, 12, 2, -36, 30, 10)
    roll = solid(blob(0, -2, 64, 50, seed=4, wobble=0.05), DOUGH, creases, dusting, depth=10)
    return place([roll, gloss_arc(0, -2, 48, 36, 6, 0.9)], 0, DOUGH_Y)


@picture("noddles_rollerpart.png", CRANK_CANVAS)
def crank():
    """The crank."""
    return crank_arm(CRANK_PIVOT, CRANK_KNOB, TEAL, 34)


@picture("noddles_Plate.png", (330, 200))
def small_plate():
    """The plate that catches the noodles."""
    return plate(152, foreshortening=0.5)


def _falling_noodles(portion, landing):
    """Five noodles from the nozzle down to the heap; they swing from one portion to the next."""
    x, y = from_screen(*NOZZLE, PORTIONS_AT)
    courses = []
    for lane in range(-2, 3):
        bend = (x + 78 - lane * PITCH, y + 34 + lane * 3)
        end = (max(bend[0] + 6, landing[0] - 34 - lane * PITCH), landing[1] - 8)
        leaving = path("M", x + 4, y + lane * PITCH, "Q", bend[0] - 10, y + lane * PITCH - 4, bend)
        courses.append(leaving + wave(bend, end, 3 if portion % 2 else -3, 2).replace("M", "L"))
    return outlined(courses, RAW)


@pictures("noddles_plate_ani_{}.png", (290, 230), range(1, PORTIONS + 1))
def noodles_on_plate(portion):
    """The heap after so many portions; the last frame is the heap alone, which is then carried to the pot."""
    grown = (portion - 1) / (PORTIONS - 1)
    x, y = from_screen(*PLATE_AT, PORTIONS_AT)
    middle = (between(x - 26, x, grown), between(y, y - 17, grown))
    nest = place(heap(between(54, 108, grown), between(33, 62, grown), RAW, seed=portion), *middle)
    return group(portion < PORTIONS and _falling_noodles(portion, middle), nest)
