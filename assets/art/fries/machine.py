"""The fries machine in its seven parts, what comes out of it, and the plate with the raw portions."""

from art.fries.cutting import peeled_potato
from art.fries.sticks import RAW, layer, lying_fry
from art.kit.canvas import from_child, from_screen, picture, pictures
from art.kit.paint import FINE_LINE, fill, flat, gloss, shadow, solid, stroke
from art.kit.palette import BLUE, CHARCOAL, RED, STEEL, TEAL, WHITE, YELLOW
from art.kit.shapes import between, box, circle, polygon, star
from art.kit.svg import clip, cut_out, group, place
from art.kit.vessels import plate
from art.shared.mixing_tools import crank_arm

# Screen points: where the game centres the pictures that must meet, and where they do.
GEARBOX_AT = (845, 448)
GEAR_AT = (835, 474)
OUTPUT_AT = (430, 453)
CUTTER_MOUTH = (526, 479)
LANDING = (330, 378)

HANDLE_CANVAS = (380, 76)
HANDLE_AXLE = from_child(HANDLE_CANVAS, 0.2 * HANDLE_CANVAS[0], 0.47 * HANDLE_CANVAS[1])
HANDLE_KNOB = from_child(HANDLE_CANVAS, 142, 39)

# A portion lies this far to one side of its picture's middle, which the game makes up for over the pan.
PORTION_OFFSET = 46


@picture("potato_machine_part_1.png", (520, 290))
def base():
    """The blue base, and the steel trough in which the potato lies."""
    top = polygon([(-226, -48), (200, -48), (220, 30), (-242, 30)], 22)
    ribs = stroke("".join(f"M{x} -104V-30" for x in range(-130, 50, 28)), STEEL.shade, FINE_LINE)
    badge = solid(box(0, 0, 140, 58, 29), WHITE, depth=4, line=FINE_LINE), [
        lying_fry(x, 0, -62, length=64) for x in (-30, 0, 30)
    ]
    return group(
        shadow(0, 112, 248, 26),
        (solid(box(x, 110, 56, 30, 11), CHARCOAL, depth=4) for x in (-180, 158)),
        solid(box(-11, 58, 458, 104, 26), BLUE, depth=11),
        solid(top, BLUE.paler(0.45), depth=4),
        solid(box(-50, -66, 230, 88, 12), STEEL, ribs, depth=-9),
        solid(polygon([(-165, -34), (66, -34), (72, 4), (-172, 4)], 8), STEEL.paler(0.4), depth=6),
        place(badge, -76, 69),
        gloss("M-220 50v22", 6, 0.6),
    )


@picture("potato_machine_part_2.png", (380, 110))
def pusher():
    """A plate on a toothed rod, which is long enough to stay in the gearbox when the potato is used up."""
    teeth = stroke("".join(f"M{x} -12v9" for x in range(-36, 170, 13)), STEEL.deep, FINE_LINE)
    return group(
        solid(box(58, 0, 232, 24, 8), STEEL, teeth, depth=6),
        solid(box(174, 0, 20, 38, 9), RED, depth=4),
        solid(box(-57, 0, 26, 96, 11), RED, depth=6),
        gloss("M-62 -34v20", 4),
    )


@picture("potato_machine_part_3.png", (90, 90))
def gear():
    """The cog that turns in the gearbox's window."""
    holes = fill("".join(circle(x, y, 3.5) for x, y in ((-11, 0), (11, 0), (0, -11), (0, 11))), YELLOW.deep)
    cog = solid(star(0, 0, 31, points=9, waist=0.68, rounding=5), YELLOW, holes, depth=0, line=2.5)
    return group(fill(circle(0, 0, 42), CHARCOAL.base), cog)


@picture("potato_machine_part_4.png", (180, 220))
def gearbox():
    """A domed case with a round window."""
    window = circle(*from_screen(*GEAR_AT, GEARBOX_AT), 35)
    case = solid("M-72 30V-30C-72 -112 68 -112 68 -30V30Q68 48 50 48H-54Q-72 48 -72 30Z", TEAL, depth=11)
    return group(
        shadow(2, 44, 80, 10),
        cut_out(window, case),
        stroke(window, width=14),
        stroke(window, WHITE.base, 8),
        gloss("M-56 -52q10 -22 34 -27", 6),
    )


@picture("potato_machine_part_5.png", HANDLE_CANVAS)
def handle():
    """The crank."""
    return crank_arm(HANDLE_AXLE, HANDLE_KNOB, RED, 31)


@picture("potato_machine_part_6.png", (160, 170))
def cutter():
    """The frame with its grid of blades, which faces the plate."""
    mouth = box(-28, 0, 40, 104, 14)
    blades = "".join(f"M-50 {y}h44" for y in (-31, -10, 10, 31)) + "M-35 -54v108M-21 -54v108"
    frame = (
        shadow(-10, 66, 48, 9),
        solid(box(-14, 0, 68, 136, 20), YELLOW, depth=9),
        solid(box(-28, 0, 60, 132, 22), YELLOW.paler(0.35), depth=3),
        flat(mouth, CHARCOAL.base),
        clip(mouth, stroke(blades, STEEL.light, FINE_LINE)),
        stroke(mouth, width=FINE_LINE),
    )
    return place(frame, -17)


@picture("potato_machine_part_7.png", (176, 110))
def potato_in_trough():
    """The peeled potato. It reaches from the cutter to the pusher."""
    return place(peeled_potato(), 1, 0, scale=(0.7, 0.76))


@pictures("potato_machine_ani_{}.png", (340, 300), range(1, 5))
def falling_fries(frame):
    """Raw fries are pressed out of the cutter, and tumble down to the plate."""
    mouth_x, mouth_y = from_screen(*CUTTER_MOUTH, OUTPUT_AT)
    lanes = range(-2, 3)
    if frame <= 2:
        sticks = [lying_fry(mouth_x + (54 - 46 * frame), mouth_y + lane * 19, -lane * frame, RAW) for lane in lanes]
        return clip(box(mouth_x - 100, mouth_y, 212, 140), sticks)
    flown = {3: 0.55, 4: 1}[frame]
    landing_x, landing_y = from_screen(*LANDING, OUTPUT_AT)
    x, y = between(mouth_x - 40, landing_x + 16, flown), between(mouth_y, landing_y, flown**2)
    return group(
        lying_fry(x + lane * 7, y + lane * 21 * (1.3 - flown * 0.7), -24 + (-1) ** lane * 22 * flown, RAW)
        for lane in lanes
    )


@picture("potato_Plate.png", (390, 220))
def fries_plate():
    """The plate that the fries lie on, from the machine to the table."""
    return plate(180, BLUE, foreshortening=0.46)


@pictures("Plate_French_Fries_{}.png", (290, 160), {1: -1, 2: 1})
def raw_portion(side):
    """A heap of raw fries on the left or the right half of the plate."""
    x = side * PORTION_OFFSET + 5
    return group(
        shadow(x + 3, 12, 56, 32),
        layer(11, x, 4, 38, 32, RAW, 3 + side, length=130),
        layer(5, x, -12, 20, 16, RAW, 8 + side, length=130),
    )
