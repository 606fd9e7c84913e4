"""The filling: shredded vegetables in the wok, stirred and glazed, and as it is heaped on the dish and the spoon."""

from art.kit.canvas import picture, pictures
from art.kit.paint import fill, gloss, scatter, speckle
from art.kit.palette import GOLDEN, OIL, SOY, WHITE, mix
from art.kit.shapes import blob
from art.kit.svg import group, place
from art.shared.shreds import CUTS, SHREDS
from art.shared.wok import portion_in_wok, stirred

MIX_CANVAS = (330, 170)
GLAZE = mix(GOLDEN, SOY, 0.3)
FRYING_FRAMES = range(1, 6)
GLAZING_FRAMES = range(6, 11)


def shreds(glazed=1, scale=1):
    """One shred of each vegetable, from raw (0) to coated in sauce (1)."""
    return [place(cut(mix(tone, GLAZE, 0.24 * glazed)), scale=scale) for cut, tone in CUTS.values()]


def heap(radius_x, radius_y, scale, seed=0):
    """The finished filling about the origin, so dense that nothing shows through, and sprinkled with sesame."""
    count = int(radius_x * radius_y / (52 * scale**2))
    area = (0, 0, radius_x - 12 * scale, radius_y - 7 * scale)
    return group(
        fill(blob(0, 2, radius_x, radius_y, seed, 0.04), GLAZE.shade),
        scatter(shreds(scale=scale), count, *area, seed=seed, spin=50),
        speckle(WHITE.base, 1.7 * scale, count // 4, *area, seed=seed + 1),
    )


@pictures("p1_srv_kadai_item{}.png", (310, 160), list(SHREDS))
def shreds_in_wok(number):
    """A portion, strewn."""
    return portion_in_wok(SHREDS[number], 22, seed=number, scale=1.05)


def _stir_fry(frame, juices, glazed):
    """The shreds in a pool of their juices, stirred on in each frame."""
    pool = fill(blob(0, 4, 128, 50, frame, 0.04), juices.shade, 0.85)
    return place([pool, stirred(shreds(glazed, 0.95), 108, frame * 36, 116, 46)], -4, 4)


@pictures("p1_srv_ani_mix_{}.png", MIX_CANVAS, FRYING_FRAMES)
def frying_shreds(frame):
    """The vegetables in their oil, stirred on in each frame."""
    return _stir_fry(frame, OIL, 0)


@pictures("p1_srv_ani_mix_{}.png", MIX_CANVAS, GLAZING_FRAMES)
def glazing_shreds(frame):
    """The same, taking up the sauce."""
    glazed = (GLAZING_FRAMES.index(frame) + 1) / len(GLAZING_FRAMES)
    return group(_stir_fry(frame, mix(SOY, GLAZE, glazed), glazed), gloss("M-84 -14l14 -6M10 -26h16M48 18l14 -4", 3))


@picture("p1_srv_small_dish_masala.png", (190, 130))
def filling_on_dish():
    """Both scoops, heaped."""
    return group(place(heap(78, 42, 0.8), 0, -5), place(heap(44, 22, 0.8, seed=2), 0, -20))


@picture("p1_srv_done_spoon_masala.png", (110, 84))
def filling_on_spoon():
    """One scoop."""
    return place(heap(41, 27, 0.7, seed=4), 1, -4)
