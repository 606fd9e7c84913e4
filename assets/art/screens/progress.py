"""The two loading screens' bars, and the word under them."""

from art.kit.canvas import picture, pictures
from art.kit.paint import FINE_LINE, cast_shadow, fill, flat, gloss, solid, stroke, text
from art.kit.palette import GLOSS, GREEN, WHITE, WOOD
from art.kit.shapes import box
from art.kit.svg import group, place
from art.shared.ingredients import pea

LAUNCH_FILL = (540, 34)
LEVEL_FILL = (540, 26)
RIM = 8
WORD_CANVAS = (240, 56)
PEAS = 3


def _trough_canvas(fill_size):
    """The canvas that holds the trough of such a fill, with its shadow."""
    return tuple(length + 2 * RIM + 16 for length in fill_size)


@picture("Zef_progress_bar_back_part_sunnybrook.png", _trough_canvas(LAUNCH_FILL), *LAUNCH_FILL)
@picture("Loading_progress_back_New_tovin.png", _trough_canvas(LEVEL_FILL), *LEVEL_FILL)
def trough(width, height):
    """The empty bar, around a fill of that size."""
    rim = box(0, 0, width + 2 * RIM, height + 2 * RIM, height)
    hollow = flat(box(0, 0, width + FINE_LINE, height + FINE_LINE, height), WOOD.deep)
    return group(cast_shadow(rim, 3, 6), solid(rim, WHITE, depth=3), hollow)


@picture("Zef_progress_bar_up_part_sunnybrook.png", LAUNCH_FILL, *LAUNCH_FILL)
@picture("Loading_progress_front_New_tovin.png", LEVEL_FILL, *LEVEL_FILL)
def striped_fill(width, height):
    """The full bar. It spans its canvas, so that the share that is shown is the progress."""
    slants = "".join(f"M{x} {height}l{height} {-2 * height}" for x in range(-width // 2, width // 2, 36))
    bar = box(0, 0, width, height, height)
    shine = gloss(f"M{height / 2 - width / 2} {-height / 4}H{width / 2 - height / 2}", 4, 0.5)
    return group(fill(bar, GREEN.shade), solid(bar, GREEN, stroke(slants, GLOSS, 14, 0.25), shine, depth=5, line=0))


@pictures("Zef_loading_0{}_sunnybrook.png", WORD_CANVAS, range(1, PEAS + 2))
@pictures("loading_text_ani_{}_New_tovin.png", WORD_CANVAS, range(1, PEAS + 2))
def loading_word(frame):
    """The word, with peas for its dots. From the second frame on, one pea after the other hops."""
    peas = [place(pea(), 52 + 24 * index, -6 if index == frame - 2 else 12, scale=0.95) for index in range(PEAS)]
    return group(text("Loading", -36, 3, 40, line=4), peas)
