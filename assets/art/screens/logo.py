"""The game's name, in fat, bouncing letters on a ribbon."""

from art.kit.paint import LINE, cast_shadow, solid, sparkle, stroke, text
from art.kit.palette import GLOSS, OUTLINE, RED, WHITE, YELLOW
from art.kit.svg import both_sides, group, place

LETTER_SIZE = 124
FATTENING = 5.5  # The font is too thin for a title, so each letter is widened by this much on every side.
ARCH = 26  # How far the ribbon's ends hang below its middle.
HALF_WIDTH = 270

# Each letter, the x of its middle and its tone.
LETTERS = (
    ("W", -198, YELLOW),
    ("o", -116, YELLOW),
    ("k", -50, YELLOW),
    ("F", 38, WHITE),
    ("e", 98, WHITE),
    ("a", 162, WHITE),
    ("s", 221, WHITE),
    ("t", 274, WHITE),
)
LETTERS_MIDDLE = 24


def _on_arch(part, x, sway):
    """A letter on the ribbon's curve, leaning with it."""
    along = (x - LETTERS_MIDDLE) / HALF_WIDTH
    return place(part, x - LETTERS_MIDDLE, ARCH * along**2 - 2, along * 9 + sway)


def _fat(letter, colour, widening, x=0, y=0):
    return text(letter, x, y, LETTER_SIZE, colour, widening, colour)


def lettering():
    """The words alone, about the origin and 560 wide. All outlines lie under all faces, so that letters may touch."""
    outlines, faces = [], []
    for index, (letter, x, tone) in enumerate(LETTERS):
        sway = 3 if index % 2 else -3
        outline = [_fat(letter, OUTLINE, FATTENING + LINE + 1, 0, drop) for drop in (6, 0)]
        face = _fat(letter, tone.shade, FATTENING), _fat(letter, tone.base, FATTENING - 2, -1.2, -1.8)
        outlines.append(_on_arch(outline, x, sway))
        faces.append(_on_arch(face, x, sway))
    return group(outlines, faces)


def ribbon():
    """An arched red ribbon about the origin, with forked tails: 740 wide, from -72 to 126."""
    band = "M-308 -34Q0 -106 308 -34L296 96Q0 32 -296 96Z"
    tail = solid("M260 -8L368 20L334 64L352 122L250 112Z", RED.darker(0.12))
    fold = solid("M250 112L296 96L254 80Z", RED.darker(0.45), depth=0)
    stitches = stroke("M-294 -24Q0 -93 294 -24M-285 81Q0 19 285 81", YELLOW.base, 3, dashes=(9, 9))
    return group(both_sides(tail, fold), cast_shadow(band), solid(band, RED, stitches, depth=8))


def logo():
    """The name on its ribbon."""
    return group(ribbon(), lettering(), sparkle(-246, -28, 15, GLOSS), sparkle(276, -6, 11, YELLOW.light))
