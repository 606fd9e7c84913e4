"""The pot in which the noodles boil."""

from art.kit.canvas import picture
from art.kit.paint import LINE, bubble, fill, gloss_arc, solid, stroke, tube
from art.kit.palette import BLUE, CHARCOAL, GLOSS, RED, STEEL, WATER, WHITE
from art.kit.shapes import arc, circle, cylinder, ellipse, on_ellipse
from art.kit.svg import both_sides, clip, cut_out, group, place
from art.kit.vessels import Bowl
from art.noodles.strands import BOILED, heap

POT_CANVAS = (420, 290)
POT = Bowl(radius=156, depth=150, tone=STEEL, foreshortening=0.48)
POT_RIM_Y = -14
POT_HEIGHT = 74
WATER_RADII = (136, 56)
WATER_Y = 7  # On the pot's canvas.


def _pot_wall():
    """The pot's red side with its white dots."""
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
