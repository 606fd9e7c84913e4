"""A baking tray of any size."""

from art.kit.paint import FINE_LINE, LINE, flat, gloss, solid
from art.kit.palette import RED
from art.kit.shapes import path, polygon
from art.kit.svg import group, place

RIM = 10
THICKNESS = 7


def tray_outline(width, depth, rounding=20):
    """A tray's top about the origin, a little narrower at the back."""
    front, back = width / 2, width / 2 - depth * 0.08
    return polygon([(-back, -depth / 2), (back, -depth / 2), (front, depth / 2), (-front, depth / 2)], rounding)


def baking_tray(width, depth):
    """A tray about the origin. It shows through the cookies while they brown, and red keeps them looking warm."""
    top = tray_outline(width, depth)
    floor = RED.darker(0.12)
    return group(
        place(flat(top, RED.shade, LINE), 0, THICKNESS),
        solid(top, RED.paler(0.4), depth=3),
        solid(tray_outline(width - 2 * RIM, depth - 2 * RIM, 12), floor, depth=-6, line=FINE_LINE, ink=RED.deep),
        gloss(path("M", 28 - width / 2, RIM / 2 - depth / 2, "h", width / 4), 3, 0.9),
    )
