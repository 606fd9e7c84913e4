"""The pictures that particle effects are made of. The white ones take their colour from the effect."""

from art.kit.canvas import picture, pictures
from art.kit.paint import fill, flat, gloss, gloss_arc, scatter, solid, sparkle, stroke
from art.kit.palette import BLUE, GLOSS, GREEN, OIL, ORANGE, PINK, PURPLE, RED, TEAL, WATER, YELLOW, Tone
from art.kit.shapes import blob, box, circle, ellipse, scallop, star, wave
from art.kit.svg import blur, fade, gradient, group

# White with a warm shade and edge, so that flour and salt show against pale wood.
CHALK = Tone(GLOSS, "#ece2d6")
CHALK_EDGE = "#b9a48f"
MIST_SHADE = "#c9d3de"

STAR_TONES = dict(yellow=YELLOW, orange=ORANGE, pink=PINK, teal=TEAL, blue=BLUE, purple=PURPLE)
LIQUIDS = dict(water=Tone(WATER.shade, BLUE.shade), oil=Tone(OIL.base, ORANGE.base))


@pictures("particle_star_{}.png", (56, 56), STAR_TONES)
def plump_star(tone):
    """A star with a glint."""
    body = solid(star(0, 2, 28, waist=0.54, rounding=5), tone, depth=4, line=2.5, ink=tone.deep)
    return group(body, gloss("M-9 -3L-4 -5L-1 -12", width=3))


@picture("particle_glint.png", (56, 56))
def glint():
    """A white sparkle in a golden glow."""
    glow = gradient(circle(0, 0, 27), (YELLOW.base, 0.9), (YELLOW.base, 0), radial=True)
    return group(glow, sparkle(0, 0, 28, YELLOW.shade), sparkle(0, 0, 22))


@pictures("particle_confetti_{}.png", (48, 48), dict(red=RED, green=GREEN, blue=BLUE))
def confetti(tone):
    """A curled strip of paper."""
    curl = wave((-15, 0), (15, 0), 4, 2)
    return group(stroke(curl, tone.deep, 13), stroke(curl, tone.base, 9))


@pictures("particle_stream_{}.png", (40, 28), LIQUIDS)
def stream_piece(tone):
    """A length of a jet that flows to the right. Its ends are open, so that overlapping ones join into one tube."""
    edges = fill(ellipse(0, 0, 17, 12), tone.shade)
    core = fill(box(0, 0, 39, 15, 7), tone.base)
    return group(edges, core, gloss("M-15 3H15", width=3.5, opacity=0.85))


@picture("particle_clump.png", (40, 40))
def clump():
    """A soft lump of powder."""
    return solid(blob(0, 0, 12, 11, seed=3, wobble=0.16), CHALK, depth=3, line=1, ink=CHALK_EDGE)


@picture("particle_dust.png", (40, 40))
def dust():
    """A few loose specks of powder."""
    return scatter(flat(circle(0, 0, 2.6), GLOSS, 0.6, CHALK_EDGE), 7, 0, 0, 16, 16, seed=2)


@picture("particle_grain.png", (16, 16))
def grain():
    """A crystal of salt, or a speck of any seasoning."""
    return solid(box(0, 0, 11, 11, 3), CHALK, depth=2, line=1.5, ink=CHALK_EDGE)


@picture("particle_puff.png", (96, 96))
def puff():
    """A soft cloud, shaded underneath."""
    return blur(3, fill(scallop(2, 4, 29, 25, 7), MIST_SHADE, 0.6), fill(scallop(-1, -1, 28, 24, 7), GLOSS))


@picture("particle_curl.png", (96, 96))
def curl():
    """An upright curl of steam."""
    line = wave((0, 36), (0, -36), 7, 3)
    return group(blur(2, fade(0.8, stroke(line, MIST_SHADE, 14))), blur(1, stroke(line, GLOSS, 9)))


@picture("particle_bubble.png", (32, 32))
def bubble():
    """A bubble whose rim shows on pale and dark liquids alike."""
    ring = circle(0, 0, 12.5)
    return group(
        stroke(ring, CHALK_EDGE, 4.5, opacity=0.55),
        fill(ring, GLOSS, 0.45),
        stroke(ring, GLOSS, 2.5),
        gloss_arc(0, 0, 7.5, 7.5, width=3, opacity=1),
    )
