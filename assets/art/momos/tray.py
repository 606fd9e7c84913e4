"""The tray with the two cooking liquids: a jug of water and a cruet of oil."""

from art.kit.canvas import from_screen, picture
from art.kit.paint import FINE_LINE, LINE, bubble, drum, fill, flat, gloss, solid, stroke, tube
from art.kit.palette import BLUE, GLASS, OIL, ORANGE, PINK, STEEL, WATER, WHITE, WOOD
from art.kit.shapes import box, circle, drop, ellipse, path, polygon, scallop
from art.kit.svg import group, place

TRAY_AT = (770, 384)
FEET = ((750, 412), (798, 292))  # The screen points on which the oil and the water stand.

# Once the game has tipped a container, this point of it lies on the emitter of its stream.
WATER_SPOUT = (-78, -65)
OIL_SPOUT = (-57, -75)


@picture("momos_Tray.png", (380, 330))
def tray():
    """A wooden tray, with a doily for each container."""
    rim = polygon([(-146, -84), (146, -84), (176, 140), (-176, 140)], 44)
    floor = polygon([(-132, -70), (132, -70), (158, 126), (-158, 126)], 34)
    grain = stroke("M-170 -22H170M-170 28H170M-170 78H170", WOOD.shade, 2.5)
    doily = group(flat(scallop(0, 0, 76, 28, 16), WHITE.base, 2), stroke(ellipse(0, 0, 68, 23), PINK.base, 3))
    return group(
        place(fill(rim, WOOD.deep, 0.3), 8, 21),
        place(solid(rim, WOOD.darker(0.15), depth=4), 0, 12),
        solid(rim, WOOD.paler(0.3), depth=3),
        solid(floor, WOOD, grain, depth=-6, line=FINE_LINE),
        (place(doily, *from_screen(*foot, TRAY_AT)) for foot in FEET),
    )


def _label(tone):
    """A round label with a drop on it."""
    return group(flat(circle(0, 0, 25), WHITE.base), solid(drop(0, 6, 11), tone, depth=3, line=2))


@picture("momos_TrayWater.png", (200, 170))
def water_jug():
    """A squat glass jug, full to the brim."""
    glass = path("M", WATER_SPOUT, "L48 -62Q46 -26 58 20Q68 76 0 76Q-68 76 -58 20Q-50 -16 -52 -38Z")
    water = solid(box(0, 10, 170, 160), BLUE, depth=24, line=0)
    return group(
        tube("M46 -42C98 -50 100 36 56 40", GLASS, 13, LINE),
        solid(glass, GLASS, water, bubble(38, -6, 5), bubble(-34, 52, 4), depth=7),
        flat(path("M", WATER_SPOUT, "Q-10 -84 48 -62Q0 -44", WATER_SPOUT, "Z"), WATER.base),
        gloss("M-41 -8q-7 22 -5 40", 7),
        place(_label(BLUE), 2, 22),
    )


@picture("momos_TrayOil.png", (170, 190))
def oil_cruet():
    """A round-bellied cruet with a steel pouring spout."""
    glass = "M-19 -52V-34C-44 -20 -60 0 -60 32Q-60 84 0 84T60 32C60 0 44 -20 19 -34V-52Z"
    oil = solid(box(0, 50, 136, 130), OIL, depth=20, line=0), fill(ellipse(0, -15, 44, 7), OIL.light)
    return group(
        tube("M20 -42C74 -58 84 0 56 18", GLASS, 11, LINE),
        tube(path("M0 -58Q-4 -88", OIL_SPOUT), STEEL, 10),
        solid(glass, GLASS, oil, depth=7),
        drum(0, -62, 23, 7, 13, WOOD, line=FINE_LINE),
        gloss("M-44 14q-5 14 -3 28", 7),
        place(_label(ORANGE), 0, 36),
    )
