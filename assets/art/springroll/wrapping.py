"""A wrapper from its first dot of batter to the finished roll. Each frame carries the arrow of the next fold."""

from art.kit.canvas import from_child, from_screen, picture, pictures
from art.kit.guides import arrow
from art.kit.paint import FINE_LINE, LINE, cast_shadow, fill, flat, gloss_arc, knob, solid, speckle, stroke
from art.kit.palette import BLUE, DOUGH, GLOSS, GOLDEN, GREEN, RED, WHITE, Tone
from art.kit.shapes import arc, blob, box, circle, ellipse, path
from art.kit.svg import clip, group, mirror, place
from art.shared.batter import BATTER
from art.shared.panel import hint_hand
from art.shared.seasonings import SPOON_BOWL, SPOON_CANVAS
from art.springroll.dish import CRISP, spring_roll
from art.springroll.filling import heap

CANVAS = (420, 480)
ROLL_CANVAS = (212, 80)
ROLL_LENGTH = 204
PASTRY = Tone("#fffaea", "#f8e0ae")
UNDERSIDE = Tone("#fff0c8", "#f2cd8c")

# A plump square that stands on a corner, and reaches the four dots of batter.
SHEET = (
    "M-30 -176Q0 -196 30 -176Q122 -112 180 -30Q198 0 180 30Q122 112 30 178"
    "Q0 198 -30 178Q-122 112 -180 30Q-198 0 -180 -30Q-122 -112 -30 -176Z"
)
NEAR_CREASE = 100
SIDE_CREASE = 98
FILLING_Y = 48
ARROW_LENGTH = 124  # With its head, longer than the swipe that an upward fold needs.
UP, LEFT, RIGHT = (0, -1), (-1, 0), (1, 0)


def _on_wrapper(x, y):
    """The canvas point under one of the game's screen points."""
    return from_screen(x, y, centre=(295, 410))


DOTS = [_on_wrapper(*point) for point in ((137, 405), (292, 566), (451, 405), (293, 251))]

# For each frame of the rolling: where the roll lies, how thick it is, and where the next swipe starts.
ROLLING = {7: (34, 0.8, (296, 378)), 8: (-16, 0.87, (297, 425)), 9: (-70, 0.94, (296, 479))}
FAR_TIP = -150  # The game brings the finished roll back from here.


def _swipe(start, way):
    """A knob where the finger must land, and an arrow the way it must go."""
    x, y = _on_wrapper(*start)
    shaft = arrow([(x, y), (x + way[0] * ARROW_LENGTH, y + way[1] * ARROW_LENGTH)], GREEN, 13)
    return group(shaft, knob(x, y, 19))


def _pastry():
    """The whole sheet, with a toasted edge and freckles."""
    freckles = speckle(DOUGH.shade, 3, 46, 0, 0, 160, 160), speckle(GOLDEN.base, 1.8, 24, 0, 0, 150, 150, seed=1)
    return solid(SHEET, PASTRY, stroke(SHEET, DOUGH.shade, 22, 0.55), gloss_arc(0, 0, 104, 104, 7, 1), freckles)


def _flat_part(near=200, left=-200, right=200):
    """What of the sheet still lies flat: the part within these creases, with an outline along them."""
    within = path("M", left, -200, "H", right, "V", near, "H", left, "Z")
    shadow = place(clip(within, cast_shadow(SHEET, 0, 0)), 5, 7)
    return group(shadow, clip(within, _pastry()), clip(SHEET, stroke(within)))


def _flap(shape):
    """A corner that has been folded over, and shows the sheet's darker underside."""
    return group(cast_shadow(shape, 0, 3), solid(shape, UNDERSIDE, depth=5, line=LINE))


def _filling():
    """The filling, at its place on the sheet."""
    return place(heap(84, 31, 0.72, seed=5), 0, FILLING_Y)


def _near_flap(left=-200, right=200):
    """The near corner, folded up: as much of it as lies between the side creases."""
    shape = path("M-122", NEAR_CREASE, "Q-80 66 -28 42Q0 28 28 42Q80 66 122", NEAR_CREASE, "Z")
    return clip(path("M", left, 0, "H", right, "V200H", left, "Z"), _flap(shape))


def _right_flap(near=NEAR_CREASE):
    """The right corner, folded in. Its near part has been folded or rolled up already."""
    shape = path("M", SIDE_CREASE, "-120Q48 -76 14 -28Q-4 0 14 28Q40 66 74", NEAR_CREASE, "H", SIDE_CREASE, "Z")
    return clip(path("M-200 -200H200V", near + LINE / 2, "H-200Z"), _flap(shape))


def _envelope(near):
    """The sheet with both sides folded in, from its far tip to `near`."""
    inside = (_filling(), _near_flap(-SIDE_CREASE, SIDE_CREASE)) if near == NEAR_CREASE else ()
    return group(_flat_part(near, -SIDE_CREASE, SIDE_CREASE), inside, _right_flap(near), mirror(_right_flap(near)))


@picture("p2_srv_wrapper_ani_1.png", CANVAS)
def floured_place():
    """A floured mat, just small enough to vanish under the wrapper, with a ring for each dot. The first is red."""
    flour = speckle(GLOSS, 2.4, 70, 0, 0, 104, 104)
    course = stroke(SHEET, GLOSS, 6, dashes=(12, 16))
    rings = [flat(circle(*dot, 17), WHITE.base) for dot in DOTS[1:]]
    target = flat(circle(*DOTS[0], 22), RED.base), stroke(circle(*DOTS[0], 12), GLOSS, 6)
    return group(place(solid(SHEET, BLUE.paler(0.15), flour), scale=0.995), place(course, scale=0.86), rings, target)


@picture("p2_srv_wrapper_ani_2.png", CANVAS)
def sheet():
    """The wrapper, spread."""
    return group(cast_shadow(SHEET), _pastry())


@picture("p2_srv_wrapper_ani_3.png", CANVAS)
def filled_sheet():
    """With the filling on its near half."""
    return group(sheet(), _filling(), _swipe((293, 241), UP))


@picture("p2_srv_wrapper_ani_4.png", CANVAS)
def near_corner_folded():
    """The near corner lies over the filling."""
    return group(_flat_part(NEAR_CREASE), _filling(), _near_flap(), _swipe((451, 405), LEFT))


@picture("p2_srv_wrapper_ani_5.png", CANVAS)
def right_corner_folded():
    """So does the right corner."""
    flat_part = _flat_part(NEAR_CREASE, right=SIDE_CREASE)
    return group(flat_part, _filling(), _near_flap(right=SIDE_CREASE), _right_flap(), _swipe((123, 405), RIGHT))


@picture("p2_srv_wrapper_ani_6.png", CANVAS)
def open_envelope():
    """And the left."""
    return group(_envelope(NEAR_CREASE), _swipe((299, 319), UP))


def _roll_at(y, thickness=1):
    """The raw roll, this far down the sheet."""
    return place([cast_shadow(box(0, 0, ROLL_LENGTH, 68, 28)), roll(UNDERSIDE)], 0, y, scale=(1, thickness))


@pictures("p2_srv_wrapper_ani_{}.png", CANVAS, ROLLING)
def rolling(stage):
    """The roll on its way to the far tip, growing thicker."""
    y, thickness, start = stage
    return group(_envelope(y), _roll_at(y, thickness), _swipe(start, UP))


@picture("p2_srv_wrapper_ani_10.png", CANVAS)
def rolled_up():
    """Nothing is left of the sheet."""
    return _roll_at(FAR_TIP)


@pictures("p2_srv_wrapper_ani_{}.png", ROLL_CANVAS, {11: CRISP, 12: UNDERSIDE})
def roll(tone):
    """A roll, fried or raw."""
    return spring_roll(ROLL_LENGTH, tone)


def _dollop(radius_x, radius_y):
    """A glossy spot of batter about the origin."""
    shape = blob(0, 0, radius_x, radius_y, seed=2, wobble=0.07)
    shine = gloss_arc(0, 0, radius_x * 0.62, radius_y * 0.58, 4, 0.9)
    return group(solid(shape, BATTER, depth=4, line=FINE_LINE), shine)


@picture("p2_srv_wrapper_creamdot.png", (100, 100))
def dot_of_batter():
    """A dollop on a generous canvas: unseen, the first one is the spoon's target."""
    return _dollop(29, 25)


@picture("p2_srv_spoon_item.png", (110, 190))
def batter_in_spoon():
    """A spoonful, drawn off its own middle so that it lies in the spoon's bowl."""
    x, y = from_child(SPOON_CANVAS, 27, 36)
    return place(_dollop(26, 17), SPOON_BOWL[0] - x, SPOON_BOWL[1] - y - 3)


@picture("Kwp_HandIndicate.png", (190, 210))
def spreading_hand():
    """The glove, with a smear of batter under its fingertip."""
    smear = fill(ellipse(0, 0, 34, 24), BATTER.base, 0.9), stroke(arc(0, 0, 25, 16, 100, 400), BATTER.shade, 5)
    return group(place(smear, -2, -22), place(hint_hand(), 8, 10))
