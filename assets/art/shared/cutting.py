"""Cutting on the board: the board, the knives, the dotted lines and the dish; and a block and its pieces in any tone.

A dish registers `cut_block` on BLOCK_CANVAS and `cut_piece` on PIECE_CANVAS, in the colours of its own food.
"""

from art.kit.canvas import from_screen, picture
from art.kit.guides import dotted_line
from art.kit.paint import FINE_LINE, LINE, cast_shadow, fill, flat, gloss, solid, speckle, stroke, tube
from art.kit.palette import BLUE, RED, STEEL, WHITE, WOOD
from art.kit.shapes import box, circle, ellipse, polygon, polyline
from art.kit.svg import group, place
from art.kit.vessels import plate

BLOCK_CANVAS = (250, 184)
PIECE_CANVAS = (54, 54)

SLANT = 0.2  # The knife is drawn this far to the right for each unit towards the viewer, and the block lies that way.
BLOCK_TOP = (382, 424)  # The middle of the block's top face, on the screen.
BLOCK_SIZE = (180, 92, 42)  # Width, depth and height.
SLICE_CUTS = (-26, 26)  # From the middle of the block.
CUT_GAP = 4
TIMBER = WOOD.darker(0.14)  # Darker than the counter that the board lies on.


def _slanted(x, y):
    """A point of a level face, `y` towards the viewer."""
    return x + SLANT * y, y


def cuboid(left, right, back, front, height, tone, line=LINE):
    """A piece of the block: its top face lies between these four edges, and its front and left side show."""
    corners = [_slanted(*corner) for corner in ((left, back), (right, back), (right, front), (left, front))]
    back_left, back_right, front_right, front_left = corners
    foot_right, foot_left, foot_back = ((x, y + height) for x, y in (front_right, front_left, back_left))
    outline = polygon([back_left, back_right, front_right, foot_right, foot_left, foot_back], 7)
    width, middle = right - left, (left + right) / 2
    pores = speckle(tone.shade, 1.4, round(width / 14), middle + SLANT * front, front + height / 2, width * 0.38, 9)
    return solid(
        outline,
        tone,
        fill(polygon([back_left, front_left, foot_left, foot_back]), tone.shade),
        fill(polygon(corners), tone.light),
        pores,
        stroke(polyline([back_left, front_left, front_right]), tone.shade, 2),
        gloss(polyline([_slanted(left + 9, back + 9), _slanted(left + min(width / 2, 44), back + 9)]), line + 1, 0.9),
        depth=height * 0.14,
        line=line,
    )


def _spans(length, cuts):
    """The (start, end) of each part of a length about 0 that is cut at these places."""
    starts = [-length / 2, *(cut + CUT_GAP for cut in cuts)]
    ends = [*(cut - CUT_GAP for cut in cuts), length / 2]
    return list(zip(starts, ends))


def cut_block(cuts, tone):
    """The block after 0 to 3 cuts: two make three slices, and the third goes across them."""
    width, depth, height = BLOCK_SIZE
    columns = _spans(width, SLICE_CUTS[:cuts])
    rows = _spans(depth, [0] if cuts > len(SLICE_CUTS) else [])
    foot = polygon([_slanted(x * width / 2, y * depth / 2) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))], 10)
    pieces = [cuboid(*column, *row, height, tone) for row in rows for column in reversed(columns)]
    return place([cast_shadow(foot, 8, height + 7), pieces], *from_screen(*BLOCK_TOP, centre=(370, 415)))


def cut_piece(number, tone):
    """One of the six pieces, each turned a little differently."""
    turn = (-5, 3, -2, 4, -4, 2)[number - 1]
    return place(place(cuboid(-19, 19, -10, 10, 21, tone, FINE_LINE), 0, -10), turn=turn)


@picture("fc_p0_board.png", (430, 256))
def board():
    """A thick wooden board with a groove, and a grip to the left."""
    top = "M-140 -104H164Q190 -104 192 -80L200 72Q201 100 172 100H-146Q-172 100 -172 74V40Q-208 40 -208 0"
    top += "Q-208 -38 -168 -38L-166 -80Q-164 -104 -140 -104Z"
    grain = stroke("M-120 -62q60 -8 120 0M50 -40q50 6 110 -2M-130 52q40 8 90 2M30 70q60 -8 130 0", TIMBER.shade, 3, 0.5)
    groove = stroke(polygon([(-150, -88), (176, -88), (184, 84), (-156, 84)], 18), TIMBER.shade, 4, 0.6)
    return group(
        cast_shadow(top, 9, 24),
        place(flat(top, TIMBER.shade, LINE), 0, 15),
        solid(top, TIMBER, grain, groove, depth=4),
        flat(ellipse(-184, 0, 10, 12), TIMBER.deep),
        gloss("M-136 -96h70", 4, 0.6),
    )


@picture("fc_p0_tofu_line.png", (70, 136))
def slice_line():
    """Where the next slice is cut."""
    x, y = from_screen(BLOCK_TOP[0] + SLICE_CUTS[0], BLOCK_TOP[1], centre=(368, 415))
    return place(dotted_line(polyline([_slanted(0, -52), _slanted(0, 66)]), RED.base, 4), x, y)


@picture("fc_p0_tofu_line2.png", (260, 50))
def cross_line():
    """Where the slices are cut across."""
    return place(dotted_line("M-108 0H108", RED.base, 4), *from_screen(*BLOCK_TOP, centre=(368, 410)))


def knife():
    """A child's knife with a round tip, the middle of its edge at the origin and its handle to the right."""
    blade = "M62 -52H-66Q-90 -52 -84 -34Q-68 0 -20 0H54Q62 0 62 -8Z"
    bevel = stroke("M-88 -38Q-68 0 -20 0H62", WHITE.base, 22)
    return group(
        tube("M66 -38H140", RED, 27, LINE),
        (flat(circle(x, -38, 4), WHITE.base, 2) for x in (96, 126)),
        solid(blade, STEEL, bevel, gloss("M-26 -44l-10 22M-8 -44l-10 22", 6, 0.9), depth=4),
        solid(box(64, -36, 14, 42, 6), STEEL.darker(0.15), depth=3),
    )


@picture("fc_p0_knife.png", (150, 310))
def slicing_knife():
    """The knife pointing away from the viewer, its edge just beside the dotted line."""
    return place(knife(), -32, -12, 78.7)


@picture("fc_p0_knife2.png", (330, 130))
def cross_knife():
    """The knife pointing to the left, its edge just above the dotted line."""
    return place(knife(), 0, 3)


@picture("fc_p0_dish.png", (250, 170))
def dish():
    """The small plate for the pieces."""
    return place(plate(114, BLUE, 0.56), -3, -3)
