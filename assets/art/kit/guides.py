"""Arrows and dotted lines: how a picture invites a gesture."""

import math

from art.kit.paint import FINE_LINE, flat, stroke
from art.kit.palette import GLOSS, OUTLINE, YELLOW
from art.kit.shapes import between, curve, on_ellipse, polygon
from art.kit.svg import group, place


def arrow(points, tone=YELLOW, width=14):
    """A chunky arrow through two or more points. Its head reaches 1.6 widths beyond the last."""
    (before_x, before_y), (end_x, end_y) = points[-2:]
    heading = math.degrees(math.atan2(end_y - before_y, end_x - before_x))
    head = polygon([(-width * 0.2, -width * 1.25), (width * 1.6, 0), (-width * 0.2, width * 1.25)], width * 0.3)
    shaft = curve(points)
    return group(
        stroke(shaft, OUTLINE, width + 2 * FINE_LINE),
        place(flat(head, OUTLINE, 2 * FINE_LINE), end_x, end_y, heading),
        stroke(shaft, tone.base, width),
        place(flat(head, tone.base, 0), end_x, end_y, heading),
        place(stroke(shaft, tone.light, width * 0.25), -width * 0.1, -width * 0.16),
    )


def turning_arrow(x, y, radius_x, radius_y, start, end, tone=YELLOW, width=14):
    """An arrow along an ellipse from one angle to another, clockwise if `end` is the greater."""
    steps = 16
    angles = [between(start, end, step / steps) for step in range(steps + 1)]
    return arrow([on_ellipse(x, y, radius_x, radius_y, angle) for angle in angles], tone, width)


def dotted_line(shape, colour=GLOSS, width=6):
    """Outlined dashes along a shape, which show on any ground: cut here, fold here."""
    dashes = (width * 1.4, width * 2.4)
    return group(stroke(shape, OUTLINE, width + 4, dashes=dashes), stroke(shape, colour, width, dashes=dashes))
