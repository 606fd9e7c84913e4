"""The deep pan in which fries, spring rolls and tofu are fried, and its oil, which also serves the wok."""

from art.kit.canvas import picture
from art.kit.paint import LINE, bubble, clear_pool, fill, gloss, solid, stroke, tube
from art.kit.palette import CHARCOAL, GLOSS, OIL, RED, STEEL, Tone
from art.kit.shapes import arc, circle, ellipse, on_ellipse, path
from art.kit.svg import both_sides, clip, gradient, group, place
from art.kit.vessels import Bowl

CANVAS = (420, 280)
PAN = Bowl(radius=176, depth=143, tone=CHARCOAL, foreshortening=0.52)
RIM_Y = -7
IRON = CHARCOAL.paler(0.12)
OIL_RADII = (152, 68)
OIL_CENTRE = (1, 15)  # From the middle of the rim.
DEEP_OIL = Tone("#ffe680", "#fbcb45")  # Paler than anything that is fried golden in it.


@picture("potato_kadai_Back_Part.png", CANVAS)
def pan_back():
    """The handles and the inside, with the depth of the oil."""
    handles = both_sides(tube("M160 -34C212 -44 212 40 160 30", RED, 12, LINE))
    lining = fill(PAN.opening, IRON.shade), fill(ellipse(10, 18, *PAN.inner_radii), IRON.base)
    depths = gradient(ellipse(*OIL_CENTRE, *OIL_RADII), DEEP_OIL.shade, DEEP_OIL.base)
    return place([handles, clip(PAN.opening, lining, depths), PAN.steel_rim()], 0, RIM_Y)


@picture("potato_kadai_front_Part.png", CANVAS)
def pan_front():
    """The near wall, with a red band and rivets."""
    side, foot = PAN.radius - 3, PAN.depth
    body = path("M", -side, 0, "C", -side, foot * 0.7, -96, foot, 0, foot, "S", side, foot * 0.7, side, 0, "Z")
    course = (0, 20, PAN.radius, PAN.rim_height)
    rivets = "".join(circle(*on_ellipse(*course, angle), 3.5) for angle in range(42, 139, 12))
    wall = solid(body, IRON, stroke(arc(*course, 0, 180), RED.base, 15), fill(rivets, STEEL.light), depth=9)
    shine = gloss(arc(0, 0, PAN.radius - 8, PAN.rim_height - 6, 125, 150), 4)
    return place([PAN.pan_front(wall), shine], 0, RIM_Y)


@picture("potato_kadai_oil.png", (310, 144))
def oil():
    """The oil's surface: golden at its edge, and clear enough in the middle to show what fries in it."""
    ripples = stroke(arc(14, 0, 112, 46, 295, 345) + arc(0, 2, 120, 50, 110, 150), GLOSS, 3, 0.4)
    return group(
        clear_pool(*OIL_RADII, OIL, density=0.12),
        ripples,
        (bubble(*each, OIL.light) for each in ((-128, 8, 5), (118, -18, 6), (132, 4, 4), (52, -52, 4))),
    )
