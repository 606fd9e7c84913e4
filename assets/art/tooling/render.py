"""Finds every picture and keeps a folder of PNG files in step with them."""

import hashlib
import importlib
import json
import os
import pkgutil
import subprocess
from concurrent.futures import ThreadPoolExecutor

import art
from art.kit.canvas import registered_pictures
from art.kit.svg import document


class RenderError(Exception):
    """The rasteriser refused a picture."""


def find_pictures():
    """Imports every module of the package, which registers its pictures, and returns them all."""
    for module in pkgutil.walk_packages(art.__path__, "art."):
        if not module.name.endswith("__main__"):
            importlib.import_module(module.name)
    return registered_pictures()


def rasterise(svg, file):
    """Writes an SVG document as a PNG file, which appears whole or not at all."""
    result = subprocess.run(["rsvg-convert", "--format=png"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise RenderError(f"{file.name}: {result.stderr.decode().strip()}")
    unfinished = file.with_suffix(".part")
    unfinished.write_bytes(result.stdout)
    unfinished.replace(file)


def read_digests(file):
    """The digest of the SVG behind each PNG of the last run; none if the record is missing or damaged."""
    try:
        return json.loads(file.read_text())
    except (OSError, ValueError):
        return {}


def render_changed(pictures, folder, pixels_per_unit):
    """Brings the pictures in `folder` up to date, and returns the names of those that had to be rendered.

    Pictures of an earlier run that nothing draws any more are removed; files that others put there are left alone.
    The record of what was rendered lies beside the folder, so that the folder can be shipped as it is.
    """
    folder = folder.resolve()
    folder.mkdir(parents=True, exist_ok=True)
    record = folder.with_name(f"{folder.name}.digests.json")
    sources = {each.name: document(each.draw(), each.size, pixels_per_unit) for each in pictures}
    digests = {name: hashlib.sha256(svg.encode()).hexdigest() for name, svg in sources.items()}
    known = read_digests(record)
    stale = [name for name in sources if known.get(name) != digests[name] or not (folder / name).exists()]

    for name in known.keys() - sources.keys():
        (folder / name).unlink(missing_ok=True)
    # Recorded before and after, so that an interrupted run never leaves a file vouched for by an older digest.
    record.write_text(json.dumps(digests | dict.fromkeys(stale)))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: rasterise(sources[name], folder / name), stale))
    record.write_text(json.dumps(digests))
    return stale
