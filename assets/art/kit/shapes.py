"""Shapes, as SVG path data. They have no colour until `art.kit.paint` paints them.

Any path data written by hand is a shape too, and shapes joined with `+` are one shape. Points are (x, y) pairs.
"""

import math
import random

from art.kit.svg import number


def path(*words):
    """Path data from commands, numbers and points: `path("M", start, "Q", 0, -20, end)`."""
    return " ".join(
        word if isinstance(word, str) else path(*word) if isinstance(word, (tuple, list)) else number(word)
        for word in words
    )


def sine(angle):
    """The sine of an angle in degrees, for anything that swings or ripples."""
    return math.sin(math.radians(angle))


def on_ellipse(x, y, radius_x, radius_y, angle):
    """The point of an ellipse at an angle: 0 is right, 90 is down (the front), 270 is up (the back)."""
    return x + radius_x * math.cos(math.radians(angle)), y + radius_y * math.sin(math.radians(angle))


def turned(point, angle):
    """Where a point goes when its picture is turned clockwise about the origin; a negative angle undoes that."""
    along, across = sine(angle + 90), sine(angle)
    return point[0] * along - point[1] * across, point[0] * across + point[1] * along


def between(start, end, amount):
    """The number, or the point, that lies `amount` (0 to 1) of the way from start to end."""
    if isinstance(start, tuple):
        return tuple(between(a, b, amount) for a, b in zip(start, end))
    return start + (end - start) * amount


def ellipse(x, y, radius_x, radius_y):
    """An ellipse about (x, y)."""
    half = ("A", radius_x, radius_y, 0, 1, 1)
    return path("M", x - radius_x, y, half, x + radius_x, y, half, x - radius_x, y, "Z")


def circle(x, y, radius):
    """A circle about (x, y)."""
    return ellipse(x, y, radius, radius)


def arc(x, y, radius_x, radius_y, start, end):
    """An open piece of an ellipse, from one angle to another less than a full turn away (see `on_ellipse`)."""
    flags = int(abs(end - start) > 180), int(end > start)
    first, last = (on_ellipse(x, y, radius_x, radius_y, angle) for angle in (start, end))
    return path("M", first, "A", radius_x, radius_y, 0, flags, last)


def box(x, y, width, height, radius=0):
    """A rectangle CENTRED on (x, y), with rounded corners."""
    left, top, right, bottom = x - width / 2, y - height / 2, x + width / 2, y + height / 2
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], radius)


def polyline(points):
    """Straight lines through the points, left open."""
    return path("M", points[0], "L", list(points[1:]))


def polygon(points, radius=0):
    """A closed shape through the points, each corner rounded over `radius` units of its sides."""
    if not radius:
        return polyline(points) + "Z"
    roundness = 0.55  # The handle length with which a cubic curve follows a quarter circle.
    words = []
    for index, corner in enumerate(points):
        neighbours = points[index - 1], points[(index + 1) % len(points)]
        reach = min(radius, *(math.dist(corner, other) / 2 for other in neighbours))
        enter, leave = (between(corner, other, reach / (math.dist(corner, other) or 1)) for other in neighbours)
        handles = between(enter, corner, roundness), between(leave, corner, roundness)
        words += ["L" if words else "M", enter, "C", handles, leave]
    return path(words, "Z")


def curve(points, closed=False):
    """A smooth line through the points."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    words = ["M", points[0]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        arriving = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        words += ["C", leaving, arriving, end]
    return path(words, "Z" if closed else "")


def blob(x, y, radius_x, radius_y, seed=0, wobble=0.1, lobes=9):
    """An uneven ellipse, for dough, puddles and heaps. `wobble` is the share by which its radius varies."""
    chance = random.Random(seed)
    reaches = [1 + chance.uniform(-wobble, wobble) for _ in range(lobes)]
    rim = [on_ellipse(x, y, radius_x * reach, radius_y * reach, 360 * i / lobes) for i, reach in enumerate(reaches)]
    return curve(rim, closed=True)


def scallop(x, y, radius_x, radius_y, bumps=9):
    """An ellipse with a rim of round bumps that reach a little beyond it: a cloud, a floret, a frill."""
    rim = [on_ellipse(x, y, radius_x, radius_y, 360 * index / bumps - 90) for index in range(bumps + 1)]
    spans = [(math.dist(start, end) * 0.58, end) for start, end in zip(rim, rim[1:])]
    return path("M", rim[0], [("A", radius, radius, 0, 0, 1, end) for radius, end in spans], "Z")


def star(x, y, radius, points=5, waist=0.5, rounding=0):
    """A star with one point straight up; `waist` is the inner radius as a share of the outer."""
    reaches = [radius, radius * waist] * points
    return polygon([on_ellipse(x, y, r, r, 180 * i / points - 90) for i, r in enumerate(reaches)], rounding)


def lens(length, width):
    """A leaf or a seed, pointed at both ends, from the origin to (length, 0)."""
    return path("M", 0, 0, "Q", length * 0.45, -width, length, 0, "Q", length * 0.45, width, 0, 0, "Z")


def drop(x, y, radius):
    """A drop whose round part is centred on (x, y), with its tip two radii above."""
    tip = (x, y - 2 * radius)
    down_to_right = ("Q", x + radius, y - radius * 0.7, x + radius, y)
    up_from_left = ("Q", x - radius, y - radius * 0.7, tip)
    return path("M", tip, down_to_right, "A", radius, radius, 0, 0, 1, x - radius, y, up_from_left, "Z")


def cylinder(x, y, radius_x, radius_y, height, taper=1):
    """The side of an upright cylinder whose top is the ellipse about (x, y); its foot is `taper` times as wide."""
    foot = ("A", radius_x * taper, radius_y * taper, 0, 0, 1, x - radius_x * taper, y + height)
    return path(arc(x, y, radius_x, radius_y, 180, 360), "L", x + radius_x * taper, y + height, foot, "Z")


def wave(start, end, height, bends):
    """A line from start to end that swings `height` to either side, `bends` times."""
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    words = ["M", start]
    for bend in range(bends):
        middle_x, middle_y = between(start, end, (bend + 0.5) / bends)
        swing_x, swing_y = turned((0, 2 * height * (1 if bend % 2 else -1)), heading)
        words += ["Q", middle_x + swing_x, middle_y + swing_y, between(start, end, (bend + 1) / bends)]
    return path(words)


def swirl(x, y, radius_x, radius_y, turn, rounds=2):
    """A spiral that a spoon leaves, from near the middle of an ellipse out to its rim, starting at the angle `turn`."""
    steps = round(rounds * 12)
    reaches = [between(0.08, 1, step / steps) for step in range(steps + 1)]
    return curve(on_ellipse(x, y, radius_x * r, radius_y * r, turn + step * 30) for step, r in enumerate(reaches))
