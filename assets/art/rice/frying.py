"""What goes into the wok, and its way from a stir-fry of vegetables to fried rice."""

from art.kit.canvas import picture, pictures
from art.kit.paint import stroke
from art.kit.palette import GOLDEN, OIL, SOY, mix
from art.kit.shapes import curve, on_ellipse
from art.kit.svg import fade, group, place
from art.rice.dish import BOILED, FRIED, egg_curd, fried_bits, fried_rice, rice_heap
from art.rice.tofu import fried_piece
from art.shared import ingredients
from art.shared.seasonings import CHILLI_SAUCE
from art.shared.shreds import SHREDS
from art.shared.wok import PIECE_CANVAS, PORTION_CANVAS, in_wok, juices, portion_in_wok, portion_on_dish, stirred

MIX_CANVAS = (330, 220)
MIX_ON_SCREEN = (337, 420)

# In the order in which they go into the wok: a piece, and how many of them a portion has.
PORTIONS = {
    1: (SHREDS[2], 42),
    2: (place(ingredients.pea(), scale=1.1), 60),
    3: (ingredients.carrot_slice(), 24),
    4: (SHREDS[3], 42),
    5: (SHREDS[4], 42),
    6: (place(ingredients.corn_kernel(), scale=1.2), 54),
    7: (fried_piece(1), 9),
    8: ([egg_curd(), egg_curd(pale=True)], 36),
}
OWN_PORTIONS = {number: PORTIONS[number] for number in (2, 6, 7, 8)}  # The others come as in other dishes.
VEGETABLES = [place(PORTIONS[number][0], scale=0.85) for number in (1, 2, 3, 4, 5, 6, 2, 4, 2)]  # Mostly green.

VEGETABLE_FRAMES = range(1, 6)
SEASONING_FRAMES = range(6, 11)
RICE_FRAMES = range(11, 19)


@pictures("particle_rice_piece_{}.png", PIECE_CANVAS, OWN_PORTIONS)
def falling_piece(portion):
    """One piece on its way from the dish to the wok."""
    return portion[0]


@pictures("rv_p5_salad_dish{}.png", PORTION_CANVAS, OWN_PORTIONS)
def portion_heaped(portion):
    """A portion on the dish."""
    return portion_on_dish(*portion)


@pictures("rv_p5_kadai_item{}.png", PORTION_CANVAS, list(PORTIONS))
def portion_strewn(number):
    """A portion in the wok."""
    piece, count = PORTIONS[number]
    return place(portion_in_wok(piece, count // 3 + 3, seed=number), 4, -10 if number <= 6 else 4, scale=0.92)


@picture("rv_p5_kadai_item_rice.png", PORTION_CANVAS)
def boiled_rice():
    """The heap from the cooker, on the dish and then in the wok."""
    return place(rice_heap(104, 54), 2, -6)


def _progress(frame, frames):
    """How far a frame is through its run of frames, from 0 to 1."""
    return frames.index(frame) / (len(frames) - 1)


def _stir_fry(pieces, count, juice, frame):
    """Pieces in their juice, stirred on in each frame."""
    return group(juices(juice, frame), place(stirred(pieces, count, frame * 34), 0, 16))


def _seasoned(frame, soaked):
    """Vegetables, tofu and egg in a sauce that darkens as `soaked` goes from 0 to 1."""
    pieces = [*VEGETABLES, place(fried_piece(1), scale=0.7), egg_curd()]
    return _stir_fry(pieces, 80, mix(GOLDEN, SOY, 0.2 + 0.4 * soaked), frame)


@pictures("rv_p5_ani_mix_{}.png", MIX_CANVAS, VEGETABLE_FRAMES)
def frying_vegetables(frame):
    """The six vegetables, stirred on in each frame."""
    return in_wok(MIX_ON_SCREEN, _stir_fry(VEGETABLES, 72, mix(OIL, GOLDEN, _progress(frame, VEGETABLE_FRAMES)), frame))


@pictures("rv_p5_ani_mix_{}.png", MIX_CANVAS, SEASONING_FRAMES)
def seasoning(frame):
    """With tofu and egg, under streaks of the two sauces that soak in."""
    soaked = _progress(frame, SEASONING_FRAMES)
    streaks = [
        stroke(curve(on_ellipse(0, 14, 14 + step * 7, 6 + step * 3, turn + step * 32) for step in range(14)), colour, 8)
        for turn, colour in ((frame * 34, SOY.base), (frame * 34 + 180, CHILLI_SAUCE.base))
    ]
    return in_wok(MIX_ON_SCREEN, _seasoned(frame, soaked), fade(1 - soaked, streaks))


@pictures("rv_p5_ani_mix_{}.png", MIX_CANVAS, RICE_FRAMES)
def frying_rice(frame):
    """The white heap spreads and turns golden, and more of what lay under it comes up in each frame."""
    mixed = _progress(frame, RICE_FRAMES)
    radii = 104 + 36 * mixed, 54 + 10 * mixed
    heap = rice_heap(*radii, mix(BOILED, FRIED, mixed), seed=frame)
    bits = stirred(fried_bits(), round(26 * mixed), frame * 34, radii[0] * 0.85, radii[1] * 0.8)
    return in_wok(MIX_ON_SCREEN, mixed < 1 and _seasoned(frame - 1, soaked=1), place([heap, bits], 0, 10))


@picture("rv_p5_done_spoon_masala.png", (120, 90))
def spoonful():
    """A spoonful of fried rice, which is also the bite at the eater's mouth."""
    return place(fried_rice(66, 42, seed=3), 2, -6, scale=0.68)


@picture("rv_p5_small_dish_rice.png", (200, 140))
def helping():
    """The fried rice on the small dish."""
    return place(fried_rice(104, 60, seed=5), 0, -10, scale=0.76)
