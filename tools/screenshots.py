#!/usr/bin/python3
"""Makes the README's two pictures from the real game: `tools/screenshots.py [BUILD_FOLDER]`, after `./test.sh`."""

import math
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageOps

ROOT = Path(__file__).resolve().parent.parent
TILE = (400, 300)
COLUMNS = 4
BORDER = 4

# A moment is a level, a step, and the seconds into that step's playthrough.
SAUCE_POURING = (4, 1, 51)
SERVED_DISHES = [(1, 4, 8.2), (2, 3, 2.2), (3, 4, 3), (4, 2, 2.35), (5, 4, 2.4), (6, 6, 2.4), (7, 5, 1.45)]


def drive(driver, commands, picture, *options):
    """Runs the driver in a scratch folder, and returns the picture of that name that it leaves there."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([driver, *options], input=commands, text=True, cwd=folder, check=True)
        return Image.open(Path(folder, picture)).convert("RGB")


def menu(driver):
    """The main menu, once its title has landed."""
    return drive(driver, "launch\nwait 12\nshot menu.png\n", "menu.png")


def moment(driver, level, step, seconds):
    """A step in mid-play: the second shot of a film, whose first is the step's opening."""
    return drive(
        driver, f"open {level} {step}\nsolve\n", "film-001.png", "--film", "film", "--film-every", str(seconds)
    )


def sheet(pictures):
    """The pictures in rows, each shrunk to a tile."""
    tiles = [ImageOps.expand(picture.resize(TILE, Image.LANCZOS), BORDER, "white") for picture in pictures]
    width, height = tiles[0].size
    whole = Image.new("RGB", (COLUMNS * width, math.ceil(len(tiles) / COLUMNS) * height))
    for index, tile in enumerate(tiles):
        row, column = divmod(index, COLUMNS)
        whole.paste(tile, (column * width, row * height))
    return whole


def main():
    build = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "build"
    driver = build / "cookplay-drive"
    dishes = [moment(driver, *served) for served in SERVED_DISHES]
    moment(driver, *SAUCE_POURING).save(ROOT / "docs/playing.png", optimize=True)
    sheet([menu(driver), *dishes]).save(ROOT / "docs/dishes.png", optimize=True)


if __name__ == "__main__":
    main()
