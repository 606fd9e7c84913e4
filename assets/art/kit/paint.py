"""Paints shapes in the game's manner: light from the upper left, a warm outline, one gloss stroke, a soft shadow."""

import math
import random
from xml.sax.saxutils import escape

from art.kit.palette import GLOSS, ORANGE, OUTLINE, RED, YELLOW
from art.kit.shapes import arc, between, circle, cylinder, drop, ellipse, on_ellipse, star
from art.kit.svg import clip, element, fade, gradient, group, place

LINE = 4  # The outline of a prop.
FINE_LINE = 3  # The outline of a small thing, and lines inside a prop.
SHADOW_OPACITY = 0.18
GOLDEN_ANGLE = 137.508


def fill(shape, colour, opacity=None):
    """The shape in one flat colour, without an outline."""
    return element("path", d=shape, fill=colour, opacity=opacity)


def stroke(shape, colour=OUTLINE, width=LINE, opacity=None, dashes=None):
    """A line along the shape; `dashes` is a (dash, gap) pair."""
    pattern = dashes and f"{dashes[0]} {dashes[1]}"
    return element(
        "path", d=shape, fill="none", stroke=colour, stroke_width=width, opacity=opacity, stroke_dasharray=pattern
    )


def flat(shape, colour, line=FINE_LINE, ink=OUTLINE):
    """The shape in one flat colour, outlined."""
    return element("path", d=shape, fill=colour, stroke=ink, stroke_width=line)


def solid(shape, tone, *details, depth=7, line=LINE, ink=OUTLINE):
    """A shaded thing: the base colour, a crescent of shade `depth` thick at the lower right, and an outline.

    The details (stripes, texture, contents) are cut to the shape and lie under the outline. `line=0` leaves that out.
    """
    body = clip(shape, fill(shape, tone.shade), place(fill(shape, tone.base), -0.8 * depth, -depth), details)
    return group(body, line and stroke(shape, ink, line))


def drum(x, y, radius_x, radius_y, height, tone, *details, top=None, taper=1, line=LINE):
    """An upright cylinder (see `cylinder`) with details on its side, and a top in the colour `top`, or else paler."""
    side = solid(cylinder(x, y, radius_x, radius_y, height, taper), tone, details, depth=radius_x * 0.12, line=line)
    return group(side, flat(ellipse(x, y, radius_x, radius_y), top or tone.light, line))


def tube(shape, tone, width, line=FINE_LINE, ink=OUTLINE, shine=True):
    """A round, outlined stroke along an open shape: a handle, a stalk, a noodle. `width` is without the outline."""
    return group(
        line and stroke(shape, ink, width + 2 * line),
        stroke(shape, tone.shade, width),
        place(stroke(shape, tone.base, width * 0.72), -width * 0.08, -width * 0.11),
        shine and place(stroke(shape, tone.light, width * 0.2), -width * 0.14, -width * 0.19),
    )


def gloss(shape, width=6, opacity=0.7):
    """The white stroke where the light strikes."""
    return stroke(shape, GLOSS, width, opacity)


def gloss_arc(x, y, radius_x, radius_y, width=5, opacity=0.7):
    """The gloss of a round thing: the upper-left piece of this ellipse, which should lie well inside the thing."""
    return gloss(arc(x, y, radius_x, radius_y, 200, 250), width, opacity)


def shadow(x, y, radius_x, radius_y):
    """The soft shadow where a thing stands. Put it a little to the right of the thing's foot."""
    return fill(ellipse(x, y, radius_x, radius_y), OUTLINE, SHADOW_OPACITY)


def cast_shadow(shape, x=5, y=7):
    """The shadow of a flat thing that lies on the counter: its own shape, shifted."""
    return place(fill(shape, OUTLINE, SHADOW_OPACITY), x, y)


def sparkle(x, y, radius, colour=GLOSS):
    """A four-pointed glint."""
    return fill(star(x, y, radius, points=4, waist=0.32, rounding=radius * 0.15), colour)


def bubble(x, y, radius, colour=GLOSS):
    """A bubble in a liquid."""
    ring = circle(x, y, radius)
    glint = fill(circle(x - radius * 0.35, y - radius * 0.35, radius * 0.22), GLOSS)
    return fade(0.85, fill(ring, colour, 0.35), stroke(ring, colour, max(1.2, radius * 0.22)), glint)


def spots(count, x, y, radius_x, radius_y, seed=0):
    """Points spread evenly but irregularly over an ellipse, ordered from the back to the front."""
    chance = random.Random(seed)
    start = chance.uniform(0, 360)
    points = []
    for index in range(count):
        reach = math.sqrt((index + chance.uniform(0.2, 0.8)) / count)
        angle = start + index * GOLDEN_ANGLE + chance.uniform(-12, 12)
        points.append(on_ellipse(x, y, radius_x * reach, radius_y * reach, angle))
    return sorted(points, key=lambda point: point[1])


def scatter(things, count, x, y, radius_x, radius_y, seed=0, spin=180, scale=1):
    """Copies of a fragment, or of a list of fragments in turn, strewn over an ellipse.

    Each is turned by up to `spin` degrees either way and varies a little in size. Dense copies make a heap.
    """
    kinds = [things] if isinstance(things, str) else list(things)
    chance = random.Random(seed)
    return group(
        place(kinds[index % len(kinds)], *point, chance.uniform(-spin, spin), scale * chance.uniform(0.88, 1.12))
        for index, point in enumerate(spots(count, x, y, radius_x, radius_y, seed))
    )


def speckle(colour, radius, count, x, y, radius_x, radius_y, seed=0):
    """Dots strewn over an ellipse: flour, pepper, crumbs, browning."""
    return scatter(fill(ellipse(0, 0, radius * 1.15, radius * 0.85), colour), count, x, y, radius_x, radius_y, seed)


def text(words, x, y, size, colour=GLOSS, line=0, ink=OUTLINE):
    """A line in the game's font, centred on (x, y), with an outline `line` thick around the letters."""
    baseline = y + size * 0.34
    font = dict(x=x, y=baseline, font_family="Comic Neue", font_weight="bold", font_size=size, text_anchor="middle")
    return group(
        line and element("text", escape(words), fill=ink, stroke=ink, stroke_width=2 * line, **font),
        element("text", escape(words), fill=colour, **font),
    )


def knob(x, y, radius, tone=RED):
    """A bright ball on a tool: in every dish it means that the finger belongs here."""
    return group(
        solid(circle(x, y, radius), tone, depth=radius / 4),
        gloss_arc(x, y, radius * 0.6, radius * 0.6, 2 + radius / 8),
    )


def flame():
    """One tongue of fire that stands on the origin."""
    return group(flat(drop(0, 0, 11), ORANGE.base, 2, RED.base), fill(drop(0, 3, 5.5), YELLOW.base))


def clear_pool(radius_x, radius_y, tone, density):
    """A liquid's surface about the origin, rich at its edge. `density` is its opacity in the middle, over the food."""
    surface = ellipse(0, 0, radius_x, radius_y)
    middle = [(tone.base, density)] * 6
    edge = (tone.base, between(density, 1, 0.15)), (tone.base, between(density, 1, 0.75))
    return group(
        gradient(surface, *middle, *edge, radial=True),
        stroke(surface, tone.shade, 2.5),
        gloss_arc(0, 2, radius_x * 0.87, radius_y * 0.82),
    )
