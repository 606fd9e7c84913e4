"""The stove and its switch, the pan with its water or oil, and the slotted spoon."""

from art.kit.canvas import from_screen, picture, pictures
from art.kit.paint import FINE_LINE, LINE, bubble, clear_pool, fill, flame, flat, gloss, knob, solid, stroke, tube
from art.kit.palette import (
    BLUE,
    CHARCOAL,
    CLEAR_WATER,
    GLOSS,
    GREEN,
    OIL,
    ORANGE,
    RED,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
)
from art.kit.shapes import arc, circle, cylinder, drop, ellipse, on_ellipse, path
from art.kit.svg import both_sides, clip, cut_out, group, place
from art.kit.vessels import Bowl
from art.shared.stove import burner, stove_case

# Where the game centres the pictures that must meet, and the screen point of the burner under the pan.
STOVE_AT = (325, 370)
FLAMES_AT = (325, 420)
BURNER = (325, 400)

PAN_CANVAS = (620, 250)
PAN = Bowl(radius=166, depth=110, tone=BLUE, foreshortening=0.53)
PAN_WALL = 30
LIQUID_CANVAS = (304, 150)
LIQUID_RADII = (146, 69)

SPOON_HEAD = (-52, 78)
SPOON_GRIP = (80, -120)  # Under the finger.


@picture("momos_stove.png", (490, 330))
def stove():
    """A table-top stove, with room for the switch in the middle of its front."""
    vents = stroke("".join(f"M{x} 84v28" for x in range(96, 177, 20)), YELLOW.deep, 6)
    return group(
        stove_case(YELLOW, back=-124, front=58, foot=138),
        both_sides(vents),
        place(burner(78), *from_screen(*BURNER, STOVE_AT)),
        gloss("M-200 76v30", 6, 0.6),
    )


@pictures("momos_stove_Ani_{}.png", (400, 230), range(1, 3))
def flames(frame):
    """Flames that lick round the foot of the pan; the tall and the short ones change places between the frames."""
    ring = [
        place(flame(), *on_ellipse(0, -6, 154, 70, turn), (90 - turn) * 0.4, 1.3 if (index + frame) % 2 else 0.85)
        for index, turn in enumerate(range(-6, 187, 12))
    ]
    return place(ring, *from_screen(*BURNER, FLAMES_AT))


@pictures("momos_stove_switch_{}.png", (130, 100), dict(off=RED, on=GREEN))
def switch(tone):
    """A big round button with a flame on it: red while the stove is off, green while it burns."""
    return group(
        solid(ellipse(0, 2, 44, 36), WHITE, depth=4),
        solid(ellipse(0, 1, 35, 28), tone, depth=5, line=FINE_LINE),
        fill("M1 -19C3 -9 14 -5 14 6A13.5 13 0 0 1 -13 6Q-13 -2 -8 -7Q-7 -2 -4 -1Q-6 -11 1 -19Z", GLOSS),
        fill(drop(0.5, 10, 5), ORANGE.base if tone is GREEN else tone.base),
    )


@picture("momos_frypen_back.png", PAN_CANVAS)
def pan_back():
    """The pan's handle and its pale inside, against which water and oil both show."""
    handle = tube("M-150 6L-206 -8", STEEL, 18, LINE), tube("M-204 -8L-282 -28", WOOD, 30, LINE)
    floor = stroke(ellipse(0, 16, 122, 54), STEEL.shade, 2, 0.6)
    return group(handle, flat(circle(-278, -27, 5), CHARCOAL.base, 0), PAN.back(), clip(PAN.opening, floor))


@picture("momos_frypen_front.png", PAN_CANVAS)
def pan_front():
    """The pan's near wall."""
    shine = gloss(arc(0, 16, 150, PAN.rim_height - 4, 112, 136), 4, 0.5)
    wall = solid(cylinder(0, 0, PAN.radius - 3, PAN.rim_height, PAN_WALL, taper=0.86), TEAL, shine, depth=7)
    return group(cut_out(ellipse(0, 0, PAN.radius, PAN.rim_height), wall), PAN.near_rim())


@picture("momos_frypen_water.png", LIQUID_CANVAS, CLEAR_WATER, 0.05)
@picture("momos_frypen_oil.png", LIQUID_CANVAS, OIL, 0.95)
def liquid(tone, density):
    """A liquid's surface. The momos lie under the water, but on the oil."""
    return group(
        clear_pool(*LIQUID_RADII, tone, density),
        stroke(arc(0, 2, 40, 15, 290, 420) + arc(0, 2, 24, 9, 110, 230), GLOSS, 3, 0.7),
        (bubble(*each) for each in ((-8, -46, 5), (94, 38, 5), (98, -34, 4), (-128, -6, 4))),
    )


@picture("momos_frypenTool.png", (220, 290))
def slotted_spoon():
    """A slotted spoon, with a bright knob where the finger belongs."""
    holes = [fill(ellipse(*on_ellipse(0, 0, 21, 13, turn), 4, 3), CHARCOAL.base) for turn in range(0, 360, 60)]
    return group(
        tube(path("M", SPOON_HEAD, "Q", 0, 44, 44, -50), STEEL, 11, LINE),
        place(solid(ellipse(0, 0, 40, 28), STEEL, holes, depth=4), *SPOON_HEAD, -15),
        tube(path("M", 38, -38, "L", SPOON_GRIP), RED, 22, LINE),
        knob(*SPOON_GRIP, 18),
    )
