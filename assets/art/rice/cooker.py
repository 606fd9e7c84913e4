"""The rice cooker with what is in it, and the alarm clock that times it."""

from art.kit.buttons import POWER
from art.kit.canvas import from_child, picture
from art.kit.paint import (
    FINE_LINE,
    LINE,
    bubble,
    drum,
    fill,
    flat,
    gloss,
    gloss_arc,
    shadow,
    solid,
    sparkle,
    stroke,
    tube,
)
from art.kit.palette import BLUE, CHARCOAL, GLOSS, GREEN, PINK, RED, STEEL, WATER, WHITE, YELLOW
from art.kit.shapes import arc, box, circle, ellipse, on_ellipse, path, polygon
from art.kit.svg import both_sides, clip, cut_out, fade, group, place
from art.kit.vessels import Bowl
from art.rice.dish import BOILED, rice_heap
from art.rice.washing import raw_rice

CANVAS = (460, 420)
POT = Bowl(radius=176, depth=268, tone=STEEL, foreshortening=0.42)
RIM = from_child(CANVAS, 230, 290)
CONTENTS_CANVAS = (340, 200)
LID_RIM_Y = 30  # The lid's centre is this far above the cooker's rim.

CLOCK_CANVAS = (580, 680)  # The game shows the clock at half size.
DIAL = (0, 62)
CLOCK_LINE = 2 * LINE
HAND_CANVAS = (80, 480)  # So tall that the hub has room below the anchor.


@picture("rv_p1_cooker_1.png", CANVAS)
def cooker_back():
    """The feet, the two handles and the empty pot inside."""
    feet = both_sides(solid(box(104, 250, 52, 44, 14), RED.darker(0.1), depth=4))
    handles = both_sides(tube("M172 44C226 30 226 104 180 100", RED, 15, LINE))
    lining = fill(POT.opening, STEEL.shade), fill(ellipse(10, 30, *POT.inner_radii), STEEL.base)
    inside = clip(POT.opening, lining, gloss(arc(0, 14, 140, 56, 292, 330), 5)), stroke(POT.opening, width=FINE_LINE)
    return place([shadow(12, 244, 196, 40), feet, handles, POT.back(), inside], *RIM)


@picture("rv_p1_cooker_2.png", CANVAS)
def cooker_front():
    """The plump body, with a dotted band and the panel for the switch."""
    side = POT.radius - 2
    body = path("M", -side, 0, "C-200 90 -200 190 -150 232Q0 298 150 232C200 190 200 90", side, 0, "Z")
    course = (0, 26, 190, POT.rim_height)
    dots = "".join(circle(*on_ellipse(*course, angle), 6) for angle in range(24, 157, 12))
    band = stroke(arc(*course, 0, 180), RED.base, 26), fill(dots, WHITE.base)
    foot = stroke("M-190 206Q0 316 190 206", RED.base, 30)
    wall = solid(body, WHITE, band, foot, depth=16), gloss("M-164 118q0 40 14 66", 8, 1)
    panel = solid(box(0, 180, 216, 112, 44), PINK.paler(0.35), depth=5, line=FINE_LINE)
    lamps = [flat(circle(x, 180, 9), tone.base) for x, tone in ((-80, YELLOW), (80, GREEN))]
    outside = cut_out(ellipse(0, 0, POT.radius, POT.rim_height), wall)
    return place([outside, POT.near_rim(), panel, lamps], *RIM)


@picture("rv_p1_cooker_head.png", (380, 224))
def lid():
    """A domed lid with a knob. It covers the cooker's rim exactly."""
    dome = "M-160 -6C-156 -70 -84 -98 0 -98S156 -70 160 -6C150 34 84 56 0 56S-150 34 -160 -6Z"
    vents = [fill(ellipse(x, y, 7, 4), RED.deep) for x, y in ((74, -30), (96, -24), (84, -14))]
    knob = drum(0, -76, 16, 7, 22, WHITE), solid(ellipse(0, -92, 40, 26), WHITE, depth=5), gloss_arc(0, -90, 28, 16)
    return place(
        [
            solid(ellipse(0, 0, POT.radius + 4, POT.rim_height + 3), STEEL, depth=5),
            solid(dome, RED, vents, depth=13),
            gloss("M-128 -24q14 -36 58 -50", 8, 0.6),
            shadow(6, -50, 34, 12),
            knob,
        ],
        0,
        LID_RIM_Y,
    )


@picture("rv_p1_cooker_switchon.png", (124, 124), GREEN, lit=True)
@picture("rv_p1_cooker_switch.png", (124, 124), RED)
def switch(tone, lit=False):
    """A round power button, which glows while it is on."""
    glow = fill(circle(0, 0, 58), YELLOW.base, 0.75)
    return group(lit and glow, solid(circle(0, 0, 45), tone, depth=6), POWER, gloss_arc(0, 0, 35, 35, 4))


@picture("rv_p1_cooker_rice.png", CONTENTS_CANVAS)
def uncooked_rice():
    """Washed rice, low in the pot."""
    return place(raw_rice(128, 44, BOILED, seed=2), 6, 14)


@picture("rv_p1_cooker_water.png", CONTENTS_CANVAS)
def water():
    """Water that the rice shows through."""
    surface = ellipse(0, -4, 150, 52)
    ripples = stroke(arc(10, -4, 76, 24, 300, 600) + arc(10, -4, 36, 11, 120, 400), GLOSS, 3, 0.7)
    return group(
        fade(0.6, solid(surface, WATER, depth=-7, line=0)),
        stroke(surface, WATER.shade, FINE_LINE),
        ripples,
        gloss_arc(0, -2, 128, 40),
        (bubble(*each) for each in ((-104, 6, 6), (112, -12, 5), (-84, 18, 4))),
    )


@picture("rv_p1_cooker_rice_baked.png", CONTENTS_CANVAS)
def cooked_rice():
    """A fluffy mound that fills the pot."""
    glints = [sparkle(x, y, radius, YELLOW.base) for x, y, radius in ((-84, -38, 13), (20, -62, 15), (92, -16, 11))]
    return group(place(rice_heap(146, 70, seed=3), 0, -10), glints)


@picture("CommonClock.png", CLOCK_CANVAS)
def clock_face():
    """An alarm clock on its feet, without its hands."""
    bell = solid("M-92 0C-92 -112 92 -112 92 0Q0 22 -92 0Z", YELLOW, depth=16, line=CLOCK_LINE)
    bell = group(flat(circle(0, -92, 16), YELLOW.shade, CLOCK_LINE), bell, gloss_arc(0, -6, 64, 58, 10))
    marks = [
        flat(circle(*on_ellipse(0, 0, 158, 158, 30 * hour), 9 if hour % 3 else 17), (RED, BLUE)[hour % 3 > 0].base, 0)
        for hour in range(12)
    ]
    return place(
        [
            shadow(14, 244, 220, 22),
            both_sides(tube("M120 170L160 232", CHARCOAL, 30, CLOCK_LINE)),
            tube("M-120 -250C-90 -370 90 -370 120 -250", STEEL, 16, CLOCK_LINE),
            both_sides(place(bell, 138, -206, 34)),
            solid(circle(0, 0, 236), BLUE, depth=18, line=CLOCK_LINE),
            solid(circle(0, 0, 192), WHITE, marks, depth=-10, line=CLOCK_LINE),
            gloss_arc(0, 0, 214, 214, 12),
        ],
        *DIAL,
    )


@picture("CommonClockHour.png", (60, 140))
def hour_hand():
    """The short hand. It points down from the dial's middle, which is 40 above its own."""
    return flat(polygon([(-12, -40), (12, -40), (17, 34), (0, 66), (-17, 34)], 6), CHARCOAL.base, LINE)


@picture("CommonClockMinut.png", HAND_CANVAS)
def minute_hand():
    """The long hand, about the hub on which the game turns it."""
    hub = from_child(HAND_CANVAS, 0.6 * HAND_CANVAS[0], 0.05 * HAND_CANVAS[1])
    pointer = polygon([(-10, 0), (-10, -104), (-24, -104), (0, -148), (24, -104), (10, -104), (10, 0)], 4)
    return place([flat(pointer, RED.base, 6), flat(circle(0, 0, 19), YELLOW.base, 6)], *hub)
