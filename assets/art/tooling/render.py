"""Finds every picture and keeps a folder of PNG files in step with them."""

import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from art.kit.canvas import PICTURES
from art.kit.svg import document
from pipeline import prune, write_whole


class RenderError(Exception):
    """The rasteriser refused a picture."""


def find_pictures():
    """Every picture that a module of the package registers."""
    return PICTURES.collect("art")


def rasterise(svg, file):
    """Writes an SVG document as a PNG file, which appears whole or not at all."""
    result = subprocess.run(["rsvg-convert", "--format=png"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise RenderError(f"{file.name}: {result.stderr.decode().strip()}")
    write_whole(file, result.stdout)


def render_changed(pictures, folder, pixels_per_unit):
    """Brings the pictures in `folder` up to date, and returns the names of those that had to be rendered."""
    sources = {each.name: document(each.draw(), each.size, pixels_per_unit) for each in pictures}
    missing = prune(folder, ".png", {name: svg.encode() for name, svg in sources.items()})
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: rasterise(sources[name], folder / name), missing))
    return missing
