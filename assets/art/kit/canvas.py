"""Registers drawing functions as picture files, and converts the game's points to a canvas's.

A canvas is a (width, height) in whole design units, with its origin at the centre and y down. It is also the hit box.
"""

from collections.abc import Callable, Mapping
from functools import partial
from typing import NamedTuple

from art.kit.svg import place
from pipeline import Registry

SCREEN = (1024, 768)


class Picture(NamedTuple):
    """A file of the game and the function that draws it."""

    name: str
    size: tuple[int, int]
    draw: Callable[[], str]


PICTURES = Registry(".png")


def picture(name, size, *arguments, **keywords):
    """Decorator: the file `name` is the function's drawing, called with any further arguments.

    The function is returned unchanged, so decorators stack and other drawings can call it.
    """
    if not all(isinstance(length, int) and length > 0 for length in size):
        raise ValueError(f"{name}: the size {size} is not in whole design units")

    def register(draw):
        PICTURES.add(name, Picture(name, size, partial(draw, *arguments, **keywords)))
        return draw

    return register


def pictures(pattern, size, variants, **keywords):
    """Decorator for frames and variants: one file for each, with its key in place of the `{}` in `pattern`.

    Given `range(1, 9)`, the function is called with each number; given a dict, with each key's value.
    """
    values = variants if isinstance(variants, Mapping) else {key: key for key in variants}

    def register(draw):
        for key, value in values.items():
            picture(pattern.format(key), size, value, **keywords)(draw)
        return draw

    return register


def from_child(size, x, y):
    """The canvas point of a child that the game puts at (x, y) from the lower-left corner of a picture, y up."""
    return x - size[0] / 2, size[1] / 2 - y


def from_screen(x, y, centre=(SCREEN[0] / 2, SCREEN[1] / 2)):
    """The canvas point under the game's screen point (x, y), for a picture that the game centres on `centre`."""
    return x - centre[0], centre[1] - y


def from_top_left(*parts, size=SCREEN):
    """Parts drawn with the origin at the canvas's top-left corner, which suits backgrounds."""
    return place(parts, -size[0] / 2, -size[1] / 2)
