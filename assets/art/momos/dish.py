"""One momo, the bamboo steamer, and the finished momos."""

from art.kit.paint import FINE_LINE, fill, flat, gloss, shadow, solid, speckle, stroke
from art.kit.palette import BURNT, CHARCOAL, GOLDEN, SOOT, WOOD, Tone
from art.kit.shapes import arc, blob, cylinder, ellipse, on_ellipse, path, scallop, wave
from art.kit.svg import both_sides, clip, group, place
from art.shared.dips import dip_bowl, lettuce
from art.shared.level_card import level_card, steam

STEAMED = Tone("#fffcf2", "#ffe2b4")
FRIED = Tone("#fbb950", "#e08a2c")


def _smoke():
    """A curl of smoke over each shoulder of a momo."""
    return both_sides(stroke(wave((44, -26), (48, -58), 4, 3), CHARCOAL.base, 7, 0.8))


def momo(tone=STEAMED):
    """A plump dumpling about the origin, 130 wide and 115 high, its pleats twisted into a knot on top."""
    body = "M-13 -44C-26 -28 -64 -20 -64 18C-64 46 -32 54 0 54S64 46 64 18C64 -20 26 -28 13 -44Z"
    ends = ((-46, 6), (-27, 18), (-3, 22), (22, 18), (44, 6))
    pleats = "".join(path("M", x * 0.2, -40, "Q", x * 0.85 - 7, -20, x, y) for x, y in ends)
    details = (
        place(stroke(pleats, tone.shade, 7), 3),
        stroke(pleats, SOOT if tone is BURNT else tone.deep, 2.5),
        tone is FRIED and speckle(GOLDEN.deep, 3, 12, 4, 36, 48, 12),
        tone is BURNT and fill(blob(4, 34, 62, 30, seed=4, wobble=0.3, lobes=14), SOOT),
    )
    return group(
        solid(body, tone, details, depth=9),
        solid(scallop(0, -47, 15, 8, 6), tone, fill(ellipse(0, -48, 6, 3), tone.deep), depth=3, line=FINE_LINE),
        _smoke() if tone is BURNT else gloss("M-53 22q0 9 9 14", 5, 0.9),
    )


def bamboo_steamer(radius, height, *contents):
    """An open basket about the middle of its rim. The contents may rise above the rim."""
    down = radius * 0.44
    inner = radius - 17, down - 12
    hoops = "".join(arc(0, height * share, radius, down, 0, 180) for share in (0.33, 0.67))
    stitches = [on_ellipse(0, height * 0.5, radius, down, angle) for angle in range(30, 151, 20)]
    lacing = stroke("".join(path("M", x, y - 6, "v12") for x, y in stitches), WOOD.light, 5)
    return group(
        shadow(10, height + 10, radius, down),
        solid(cylinder(0, 0, radius, down, height), WOOD, stroke(hoops, WOOD.deep, FINE_LINE), lacing, depth=12),
        solid(ellipse(0, 0, radius, down), WOOD.paler(0.35), depth=3),
        flat(ellipse(0, 0, *inner), WOOD.shade),
        clip(path(arc(0, 0, *inner, 0, 180), "V", -3 * radius, "H", inner[0], "Z"), contents),
        stroke(arc(0, 0, *inner, 0, 180), width=FINE_LINE),
    )


@level_card(3)
def momos_dish():
    """Five steaming momos in their basket, with a dip, about the origin."""
    places = ((-58, -62), (62, -62), (-116, -12), (116, -12), (0, 12))
    momos = [place(momo(), x, y, x * 0.04, 1.05) for x, y in places]
    return group(
        place(steam(62), -6, -112),
        place(bamboo_steamer(204, 66, place(lettuce(172, 66), 0, 12), momos), -6, 22),
        place(dip_bowl(radius=56), 152, 138),
    )
