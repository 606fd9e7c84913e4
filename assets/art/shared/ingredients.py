"""Ingredients, whole and cut, each about its own origin and without a shadow.

Whole ones are 80 to 150 units long and cut ones 20 to 60, as they look on the counter: `place` or `scatter` them.
"""

from art.kit.paint import FINE_LINE, fill, flat, gloss, gloss_arc, solid, speckle, stroke, tube
from art.kit.palette import GLOSS, GREEN, HERB, ORANGE, RED, WHITE, YELLOW, Tone
from art.kit.shapes import arc, blob, box, circle, ellipse, lens, polygon, scallop, star
from art.kit.svg import group, place

PIECE_LINE = 2.5  # The outline of a cut piece.

MUSHROOM_CAP = Tone("#c98d5e", "#a66a42")
MUSHROOM_FLESH = Tone("#fff1d9", "#ebd0a8")
ONION_SKIN = Tone("#c86fb4", "#a04d94")
EGGSHELL = Tone("#fff3df", "#f0d5b0")
YOLK = Tone("#ffc233", "#f59b23")
CABBAGE = Tone("#c4e88a", "#93cc5f")
PRAWN = Tone("#ffa27a", "#f0764f")


def leaf(length=46, width=16, tone=GREEN):
    """A pointed leaf with a vein, from the origin to the right."""
    vein = stroke(f"M0 0H{length * 0.7}", tone.deep, 1.5, 0.6)
    return solid(lens(length, width), tone, vein, depth=3, line=PIECE_LINE)


def carrot():
    """A carrot lying with its leaves to the left."""
    return group(
        (place(leaf(), -44, 0, 180 + angle) for angle in (-35, 35, 0)),
        solid("M-42 -20Q-56 0 -42 20Q14 22 84 4Q90 0 84 -4Q14 -24 -42 -20Z", ORANGE),
        stroke("M-12 -19v12M16 17v-11M40 -13v9", width=FINE_LINE),
        gloss("M-35 -9h12", 5),
    )


def carrot_slice():
    """A round of carrot."""
    core = fill(star(-1, -1, 10, points=7, waist=0.72, rounding=2), ORANGE.light)
    return solid(ellipse(0, 0, 19, 17), ORANGE, core, depth=4, line=PIECE_LINE)


def pea():
    """One pea."""
    return solid(circle(0, 0, 9), GREEN, fill(circle(-3, -3.5, 2.3), GLOSS, 0.8), depth=3, line=PIECE_LINE)


def pea_pod():
    """An open pod with its row of peas."""
    return group(
        tube("M-58 -6q-10 -2 -13 -13", HERB, 5),
        solid("M-60 -6Q0 -38 64 -10Q42 28 0 26Q-42 26 -60 -6Z", GREEN, depth=6),
        flat("M-50 -5Q0 -27 54 -8Q0 30 -50 -5Z", HERB.shade, 2),
        (place(pea(), x, -3, scale=size) for x, size in ((-31, 0.9), (33, 0.9), (-11, 1.2), (12, 1.2))),
    )


def mushroom():
    """A brown mushroom, standing."""
    freckles = speckle(MUSHROOM_CAP.light, 4, 5, 6, -18, 26, 12, seed=2)
    return group(
        solid("M-13 0Q-21 36 -12 39Q0 43 12 39Q21 36 13 0Z", MUSHROOM_FLESH, depth=5),
        solid("M-43 0C-43 -50 43 -50 43 0Q43 13 0 13Q-43 13 -43 0Z", MUSHROOM_CAP, freckles),
        gloss_arc(0, -2, 32, 27),
    )


def mushroom_slice():
    """A slice through cap and stem."""
    outline = "M-24 2C-26 -28 26 -28 24 2Q22 9 8 6L10 21Q0 25 -10 21L-8 6Q-22 9 -24 2Z"
    skin = stroke("M-24 4C-26 -28 26 -28 24 4", MUSHROOM_CAP.base, 11)
    gills = stroke("M-16 2q5 -6 8 2M16 2q-5 -6 -8 2", MUSHROOM_CAP.shade, 3)
    return solid(outline, MUSHROOM_FLESH, skin, gills, depth=3, line=PIECE_LINE)


def bell_pepper(tone=RED):
    """A bell pepper, standing."""
    body = "M0 -30C22 -46 48 -32 43 2C40 30 32 46 17 40Q0 52 -17 40C-32 46 -40 30 -43 2C-48 -32 -22 -46 0 -30Z"
    return group(
        solid(body, tone, stroke("M-12 -26Q-24 6 -17 40M12 -26Q24 6 17 40", tone.deep, 2.5, 0.6), depth=8),
        flat(scallop(0, -31, 13, 5, 6), HERB.base, PIECE_LINE),
        tube("M0 -33q0 -14 10 -18", GREEN, 7),
        gloss("M-33 0q-3 -18 6 -25"),
    )


def strip(tone, length=44):
    """A thin, slightly bent strip of pepper, carrot or cabbage."""
    return tube(f"M{-length / 2} 3Q0 -8 {length / 2} 3", tone, 7, 2)


def dice(tone, side=20):
    """A small cube of anything."""
    half = side / 2
    corners = [(0, -half * 1.1), (half, -half * 0.6), (half, half * 0.6), (0, half * 1.1), (-half, half * 0.6)]
    top = polygon([(0, -half * 1.1), (half, -half * 0.6), (0, -half * 0.1), (-half, -half * 0.6)])
    faces = fill(box(half, 0, side, side * 2), tone.shade), fill(top, tone.light)
    return solid(polygon([*corners, (-half, -half * 0.6)], side * 0.14), tone, faces, depth=0, line=PIECE_LINE)


def chilli(tone=RED):
    """A chilli lying with its stalk to the left."""
    return group(
        tube("M-42 -8q-12 -2 -15 -14", GREEN, 5),
        solid("M-40 -19C-10 -18 18 6 58 -14C48 22 -8 30 -42 5Z", tone, depth=6),
        solid("M-37 -21Q-54 -12 -41 8L-34 1L-37 -6L-31 -11Z", GREEN, depth=2, line=FINE_LINE),
        gloss("M-24 -9q12 2 22 7", 4),
    )


def ring_slice(tone=GREEN):
    """A little ring of spring onion or chilli."""
    return solid(ellipse(0, 0, 10, 8.5), tone, flat(ellipse(0, -0.5, 5, 4), tone.light, 1, tone.deep), depth=2, line=2)


def corn_kernel():
    """One kernel of sweet corn."""
    kernel = "M-8 -4Q-8 -9 0 -9Q8 -9 8 -4L5 7Q0 10 -5 7Z"
    return solid(kernel, YELLOW, fill(ellipse(-2.5, -4, 2.4, 1.8), GLOSS, 0.8), depth=3, line=2)


def corn_cob():
    """A cob in its husk, lying with its tip to the right."""
    kernels = [
        flat(box(x + row % 2 * 5, row * 10, 11, 10, 4), YELLOW.base, 1.5, YELLOW.deep)
        for row in range(-2, 3)
        for x in range(-44, 72, 11)
    ]
    return group(
        solid("M-50 -18Q20 -32 62 -12Q74 0 62 12Q20 32 -50 18Z", YELLOW, kernels),
        gloss("M8 -14q18 -1 34 3", 4),
        (place(leaf(84, 26), -66, 0, angle) for angle in (-22, 20)),
    )


def tomato():
    """A tomato, standing."""
    return group(
        solid("M0 -31C28 -44 46 -20 44 4C42 48 -42 48 -44 4C-46 -20 -28 -44 0 -31Z", RED, depth=8),
        place(flat(star(0, 0, 23, waist=0.36, rounding=2), GREEN.base), 0, -28, scale=(1, 0.62)),
        tube("M0 -29q0 -9 6 -13", HERB, 4, PIECE_LINE),
        gloss("M-33 2q0 -13 9 -19"),
    )


def tomato_slice():
    """A round of tomato that shows its seeds."""
    chamber = flat("M5 0L16 -7Q20 0 16 7Z", RED.shade, 3, RED.shade), fill(ellipse(13, 0, 3, 1.6), YELLOW.light)
    flesh = fill(circle(0, 0, 21), RED.paler(0.25).base), [place(chamber, turn=turn) for turn in range(0, 360, 72)]
    return solid(circle(0, 0, 25), RED, flesh, depth=3, line=PIECE_LINE)


def herb_leaf():
    """A frilly leaf of coriander."""
    frond = "M0 12C-20 12 -21 -4 -10 -4C-15 -20 15 -20 10 -4C21 -4 20 12 0 12Z"
    return solid(frond, HERB, stroke("M0 12V-8M0 8L-9 2M0 8L9 2", HERB.light, 1.5), depth=2, line=2)


def herb_sprig():
    """A sprig of coriander, its stalk pointing down."""
    stalks = tube("M0 38Q2 10 0 -14M1 22Q-6 8 -17 3M1 18Q8 6 17 1", GREEN, 3, 2, shine=False)
    return group(stalks, (place(herb_leaf(), *pose) for pose in ((-23, -2, -55), (23, -4, 55), (0, -23, 0))))


def broccoli():
    """A floret of broccoli."""
    buds = speckle(GREEN.base, 2.2, 12, -2, -11, 19, 11, seed=4)
    return group(
        solid("M-14 -2Q-5 10 -8 25Q0 29 8 25Q5 10 14 -2Z", CABBAGE, depth=4, line=PIECE_LINE),
        solid(scallop(0, -9, 22, 14, 7), HERB, buds, depth=4, line=PIECE_LINE),
    )


def cabbage():
    """A head of cabbage."""
    veins = stroke("M-6 42Q-34 26 -42 -6M-26 25l-14 0M-33 13l3 -10M8 42Q36 26 43 -4M28 24l13 0", CABBAGE.light, 3)
    return group(
        solid(circle(0, -4, 42), CABBAGE, stroke("M-26 -34Q14 -30 22 10M24 -36Q6 -32 -2 -27", GREEN.shade, 3)),
        solid("M48 -20Q6 -10 -8 46C40 50 60 16 48 -20Z", GREEN, veins, line=FINE_LINE),
        solid("M-48 -22Q-2 -8 10 46C-40 52 -60 16 -48 -22Z", GREEN, veins, line=FINE_LINE),
    )


def prawn():
    """A cooked prawn, curled."""
    joints = stroke("M-8 -24L-5 -6M10 -23L4 -6M26 -8L9 -1M22 14L7 6", WHITE.base, 2.5, 0.85)
    body = "M-24 -8C-18 -30 26 -30 26 0C26 16 12 24 -4 22L-4 13C12 12 12 -6 0 -6C-10 -6 -24 6 -24 -8Z"
    return group(
        (place(leaf(19, 10, RED), -2, 17, angle) for angle in (205, 155)),
        solid(body, PRAWN, joints, depth=3, line=PIECE_LINE),
        gloss(arc(0, 0, 19, 16, 215, 240), 2.5),
    )


def egg():
    """An egg in its shell, standing."""
    shell = "M0 -38C20 -38 30 -6 30 8C30 26 16 36 0 36S-30 26 -30 8C-30 -6 -20 -38 0 -38Z"
    return group(solid(shell, EGGSHELL), gloss("M-17 -4q3 -15 10 -21", 5, 1))


def yolk(radius=17):
    """A glossy yolk."""
    dome = solid(ellipse(0, 0, radius, radius * 0.85), YOLK, depth=radius * 0.22, line=2, ink=YOLK.deep)
    return group(dome, gloss_arc(0, 0, radius * 0.62, radius * 0.52, radius * 0.2, 0.85))


def fried_egg():
    """An egg out of its shell: the yolk on its white."""
    return group(solid(blob(0, 0, 46, 31, seed=3), WHITE, depth=4, line=FINE_LINE), place(yolk(), -2, -4))


def boiled_egg_half():
    """Half a boiled egg, cut face up."""
    face = "M0 -28C15 -28 22 -5 22 6C22 19 12 26 0 26S-22 19 -22 6C-22 -5 -15 -28 0 -28Z"
    return solid(face, WHITE, solid(circle(0, 5, 13), YOLK, depth=3, line=0), depth=3, line=PIECE_LINE)
