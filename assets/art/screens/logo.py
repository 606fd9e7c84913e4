"""The game's name, in fat, bouncing letters on a ribbon."""

from art.kit.paint import LINE, cast_shadow, solid, sparkle, stroke, text
from art.kit.palette import GLOSS, OUTLINE, RED, WHITE, YELLOW
from art.kit.svg import both_sides, group, place

LETTER_SIZE = 122
FATTENING = 4  # The font is too thin for a title, so each letter is widened by this much on every side.
ARCH = 26  # How far the ribbon's ends hang below its middle.
HALF_WIDTH = 270

# Each letter, the x of its middle and its tone.
LETTERS = (
    ("W", -222, YELLOW),
    ("o", -139, YELLOW),
    ("k", -69, YELLOW),
    ("F", 20, WHITE),
    ("e", 75, WHITE),
    ("a", 140, WHITE),
    ("s", 200, WHITE),
    ("t", 255, WHITE),
)


def _on_arch(part, x, sway):
    """A letter on the ribbon's curve, leaning with it."""
    along = x / HALF_WIDTH
    return place(part, x, ARCH * along**2 - 7, along * 9 + sway)


def _fat(letter, colour, widening, x=0, y=0):
    """A letter in one colour, thickened by `widening` all round."""
    return text(letter, x, y, LETTER_SIZE, colour, widening, colour)


def lettering():
    """The words alone, about the origin and 560 wide. All outlines lie under all faces, so that letters may touch."""
    outlines, faces = [], []
    for index, (letter, x, tone) in enumerate(LETTERS):
        sway = 3 if index % 2 else -3
        outline = [_fat(letter, OUTLINE, FATTENING + LINE + 1, 0, drop) for drop in (6, 0)]
        face = _fat(letter, tone.shade, FATTENING), _fat(letter, tone.base, FATTENING - 1.5, -1, -1.4)
        outlines.append(_on_arch(outline, x, sway))
        faces.append(_on_arch(face, x, sway))
    return group(outlines, faces)


def ribbon_tails():
    """The forked ends that may lie behind the ribbon: 740 wide, down to 126."""
    tail = solid("M260 -8L368 20L334 64L352 122L250 112Z", RED.darker(0.12))
    return both_sides(tail, solid("M250 112L296 96L254 84Z", RED.darker(0.45), depth=0))


def ribbon():
    """An arched red band about the origin: 630 wide, from -82 to 104."""
    band = "M-296 -47Q0 -114 296 -47Q314 -42 312 -24L304 84Q302 102 284 97Q0 44 -284 97Q-302 102 -304 84L-312 -24"
    band += "Q-314 -42 -296 -47Z"
    stitches = stroke("M-294 -36Q0 -103 294 -36M-285 86Q0 33 285 86", YELLOW.base, 3, dashes=(9, 9))
    return group(cast_shadow(band), solid(band, RED, stitches, depth=8))


def logo():
    """The name on its ribbon."""
    return group(ribbon(), lettering(), sparkle(-272, -26, 15, GLOSS))
