"""The stove and the pot in which the noodles boil."""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, LINE, bubble, fill, flat, gloss, gloss_arc, shadow, solid, stroke, tube
from art.kit.palette import BLUE, CHARCOAL, GLOSS, ORANGE, RED, STEEL, TEAL, WATER, WHITE, YELLOW
from art.kit.shapes import arc, box, circle, cylinder, drop, ellipse, on_ellipse, polygon
from art.kit.svg import both_sides, clip, cut_out, group, place
from art.kit.vessels import Bowl
from art.noodles.strands import BOILED, heap

POT_CANVAS = (420, 290)
POT = Bowl(radius=156, depth=150, tone=STEEL, foreshortening=0.48)
POT_RIM_Y = -14
POT_HEIGHT = 74
WATER_RADII = (136, 56)
WATER_Y = 7  # On the pot's canvas.


def _flame():
    return group(flat(drop(0, 0, 11), ORANGE.base, 2, RED.base), fill(drop(0, 3, 5.5), YELLOW.base))


def _knob():
    return solid(circle(0, 0, 17), RED, stroke("M0 0L6 -10", GLOSS, 4), depth=4, line=FINE_LINE)


@picture("noddle_Stove.png", (490, 400))
def stove():
    """A table-top stove, alight: its flames show round the foot of the pot."""
    top = polygon([(-190, -76), (190, -76), (220, 112), (-220, 112)], 34)
    flames = [
        place(_flame(), *on_ellipse(5, -6, 140, 70, turn), (90 - turn) * 0.5, 1.15) for turn in range(12, 169, 13)
    ]
    return group(
        shadow(10, 168, 232, 28),
        both_sides(solid(box(165, 166, 50, 28, 10), CHARCOAL, depth=4)),
        solid(box(0, 112, 432, 112, 26), TEAL, depth=10),
        solid(top, WHITE, depth=6),
        solid(ellipse(5, 10, 172, 82), CHARCOAL, stroke(ellipse(5, 10, 160, 73), STEEL.deep, FINE_LINE)),
        flames,
        (place(_knob(), x, 139) for x in (-70, 0, 70)),
        gloss("M-196 130h50", 6, 0.5),
    )


def _pot_wall():
    dots = [circle(*on_ellipse(0, 36, 148, POT.rim_height - 2, angle), 8) for angle in range(18, 163, 18)]
    wall = cylinder(0, 0, 152, POT.rim_height, POT_HEIGHT, taper=0.86)
    return solid(wall, RED, fill("".join(dots), WHITE.base), depth=13)


@picture("noddle_Stovebowlback.png", POT_CANVAS)
def pot_back():
    """The pot's handles and its inside, with the depth of the water."""
    handles = both_sides(tube("M140 -8C208 -26 212 44 140 42", CHARCOAL, 13, LINE))
    deep_water = fill(ellipse(0, WATER_Y - POT_RIM_Y, *WATER_RADII), BLUE.paler(0.2).base)
    return place([handles, POT.back(), clip(POT.opening, deep_water)], 0, POT_RIM_Y)


@picture("noddle_Stovebowlfront.png", POT_CANVAS)
def pot_front():
    """The near wall, red with white dots."""
    wall = cut_out(ellipse(0, 0, POT.radius, POT.rim_height), _pot_wall())
    return place([wall, POT.near_rim()], 0, POT_RIM_Y)


@picture("noddle_stovebowlWater.png", (280, 120))
def pot_water():
    """The water's surface, which is clear enough to show the noodles under it."""
    surface = ellipse(0, 0, *WATER_RADII)
    ripples = stroke(arc(20, 0, 70, 24, 280, 400) + arc(-10, 2, 44, 15, 110, 230), GLOSS, 3, 0.55)
    return group(
        fill(surface, WATER.light, 0.2),
        stroke(arc(0, 0, *WATER_RADII, 180, 360), WATER.light, 3),
        ripples,
        gloss_arc(0, 2, 114, 44),
        (bubble(*each) for each in ((-104, 4, 6), (96, -14, 7), (110, 4, 4), (40, -42, 4))),
    )


@picture("Noodlesstove_In_Bowl.png", (250, 130))
def noodles_in_pot():
    """The noodles, afloat."""
    return place(heap(100, 42, BOILED, seed=4), -5, -6)
