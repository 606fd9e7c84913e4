"""The oven with its door and switch, and the tray of cookies that is baked in it.

The oven and both doors share one canvas. The doors lie over the tray, so their window is glass.
"""

from art.fortune.cookie import BAKED, RAW, small_cookie
from art.fortune.trays import baking_tray, tray_outline
from art.kit.buttons import POWER
from art.kit.canvas import from_screen, picture
from art.kit.paint import FINE_LINE, LINE, cast_shadow, fill, flat, gloss, gloss_arc, shadow, solid, stroke, tube
from art.kit.palette import BLUE, CHARCOAL, GLASS, GREEN, ORANGE, RED, STEEL, WHITE, YELLOW, Tone
from art.kit.shapes import box, circle, on_ellipse, path, polygon, wave
from art.kit.svg import both_sides, cut_out, gradient, group, place

OVEN_AT = (498, 495)
OVEN_CANVAS = (440, 360)
ENAMEL = BLUE
LINING = Tone("#7a4a48", "#57363c")

# The doors and the mouth are drawn about the middle of the hinge.
HINGE = from_screen(469, 392, OVEN_AT)
DOOR_WIDTH = 252
DOOR_HEIGHT = 156
DOOR_REACH = 46  # Of the open door, towards the viewer. Its handle is then where the game takes the tap.

CONTROLS_X = from_screen(632, 0, OVEN_AT)[0]
TRAY_SIZE = (210, 94)
COOKIE_CANVAS = (82, 60)


def _mouth():
    """The warm inside with its heating coil, about the hinge."""
    opening = box(0, -DOOR_HEIGHT / 2, DOOR_WIDTH - 10, DOOR_HEIGHT - 8, 14)
    back_wall = box(0, -116, 190, 66, 6)
    floor = polygon([(-95, -84), (95, -84), (125, 0), (-125, 0)])
    return solid(
        opening,
        LINING,
        gradient(back_wall, ORANGE.shade, LINING.base),
        fill(floor, LINING.shade),
        stroke("".join(path("M", x * 0.78, -82, "L", x, -6) for x in range(-100, 101, 25)), STEEL.shade, 3, 0.7),
        tube(wave((-84, -130), (84, -130), 5, 10), YELLOW, 5, 0),
    )


def _dial(turn):
    """A painted-on dial about the origin."""
    ticks = fill("".join(circle(*on_ellipse(0, 0, 24, 24, angle), 2) for angle in range(150, 391, 40)), ENAMEL.deep)
    knob = solid(circle(0, 0, 16), STEEL, depth=4, line=FINE_LINE)
    return group(ticks, knob, place(stroke("M0 -2V-12", width=FINE_LINE), turn=turn))


@picture("fc_p4_oven.png", OVEN_CANVAS)
def oven():
    """A table oven: the mouth to the left, and a panel for the dials and the switch to the right."""
    case = polygon([(-154, -136), (158, -136), (182, -88), (182, 140), (-178, 140), (-178, -88)], 26)
    top = fill(box(0, -136, 400, 100), ENAMEL.paler(0.3).base), stroke("M-178 -86H182", ENAMEL.deep, FINE_LINE, 0.6)
    vents = stroke("".join(path("M", x, -122, "L", x * 1.1, -101) for x in range(-80, 81, 32)), ENAMEL.deep, 6, 0.55)
    return group(
        shadow(10, 146, 198, 22),
        place(both_sides(solid(box(144, 144, 44, 26, 9), CHARCOAL, depth=3)), 2),
        solid(case, ENAMEL, top, vents, depth=10),
        gloss("M-150 -72h84", 6, 0.55),
        place(_mouth(), *HINGE),
        solid(box(CONTROLS_X, 39, 68, 190, 18), WHITE, depth=4, line=FINE_LINE),
        place(_dial(-40), CONTROLS_X, -20),
        place(_dial(50), CONTROLS_X, 34),
    )


def _door(frame, window, *glints):
    """A white frame around a pane of glass."""
    pane = fill(window, YELLOW.light, 0.12), glints, stroke(window, width=FINE_LINE)
    return group(cut_out(window, solid(frame, WHITE, depth=4)), pane)


def _handle(y, reach):
    """The bright bar that invites the tap."""
    return tube(path("M", -reach, y, "H", reach), YELLOW, 17, LINE)


@picture("fc_p4_oven_door1.png", OVEN_CANVAS)
def open_door():
    """The door let down towards the viewer."""
    side, near = DOOR_WIDTH / 2, DOOR_REACH
    frame = polygon([(-side, -4), (side, -4), (side + 12, near), (-side - 12, near)], 8)
    window = polygon([(20 - side, 5), (side - 20, 5), (side - 15, near - 15), (15 - side, near - 15)], 5)
    glass = fill(window, GLASS.shade, 0.8), gloss("M-66 11l-14 14M-46 11l-14 14", 4)
    edge = place(flat(frame, WHITE.shade, LINE), 0, 7)
    return place([cut_out(window, edge), _door(frame, window, glass), place(_handle(near + 8, 62), -4)], *HINGE)


@picture("fc_p4_oven_door2.png", OVEN_CANVAS)
def shut_door():
    """The door in front of the mouth, with the cookies in full view behind its window."""
    frame = box(0, -DOOR_HEIGHT / 2, DOOR_WIDTH, DOOR_HEIGHT + 6, 16)
    window = box(0, -62, DOOR_WIDTH - 28, 106, 12)
    glints = gloss("M-84 -104l-16 20M-66 -104l-34 42", 5, 0.45)
    return place([_door(frame, window, glints), place(_handle(-127, 46), -4)], *HINGE)


@picture("cooking_p3_ovenswitchoff.png", (100, 100), False)
@picture("cooking_p3_ovenswitch.png", (100, 100), True)
def oven_switch(is_on):
    """A round button with the power sign: red while off, and glowing green while on."""
    sign = place(POWER, scale=0.6)
    glow = gradient(circle(0, 0, 47), *[GREEN.base] * 2, (GREEN.light, 0), radial=True)
    button = solid(circle(0, 0, 26), GREEN if is_on else RED, depth=5), gloss_arc(0, 0, 20, 20, 3, 0.6), sign
    return place([is_on and glow, button], 2, -2)


@picture("fc_p4_tray.png", (250, 140))
def oven_tray():
    """The tray, drawn under the middle of its six cookies."""
    return place([cast_shadow(tray_outline(*TRAY_SIZE), 5, 13), baking_tray(*TRAY_SIZE)], 9, 0)


@picture("fc_p4_tray_FortuneCookie_1.png", COOKIE_CANVAS, RAW)
@picture("fc_p4_tray_FortuneCookie_2.png", COOKIE_CANVAS, BAKED)
def cookie_on_oven_tray(tone):
    """A cookie before or after baking; the baked one is also the one that is eaten."""
    return small_cookie(tone, 61)
