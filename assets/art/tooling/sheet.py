"""A contact sheet: pictures side by side, each on its own canvas, with its name and size."""

import math

from art.kit.paint import fill, text
from art.kit.palette import OUTLINE
from art.kit.shapes import box
from art.kit.svg import clip, document, group, place
from art.tooling.render import rasterise

SHEET_WIDTH = 1800
MAX_COLUMNS = 9
CAPTION_HEIGHT = 36
MARGIN = 6
MAX_ZOOM = 2
PAPER = "#ffffff"
CANVAS = "#f1dcb8"


def cell(picture, side):
    """One picture fitted into a square, cut off at its canvas as the game will show it, above its caption."""
    width, height = picture.size
    canvas = box(0, 0, width, height)
    zoom = min(MAX_ZOOM, (side - 2 * MARGIN) / max(width, height))
    return group(
        place(clip(canvas, fill(canvas, CANVAS), picture.draw()), scale=zoom),
        text(picture.name.removesuffix(".png"), 0, side / 2 + 8, 13, OUTLINE),
        text(f"{width} x {height}", 0, side / 2 + 23, 13, OUTLINE),
    )


def write_sheet(pictures, file):
    """Writes the sheet as a PNG file."""
    columns = min(MAX_COLUMNS, math.ceil(math.sqrt(len(pictures) * 1.5)))
    side = SHEET_WIDTH // columns
    row_height = side + CAPTION_HEIGHT
    height = math.ceil(len(pictures) / columns) * row_height
    cells = [
        place(cell(picture, side), (index % columns + 0.5) * side, index // columns * row_height + side / 2)
        for index, picture in enumerate(pictures)
    ]
    sheet = group(fill(box(0, 0, SHEET_WIDTH, height), PAPER), place(cells, -SHEET_WIDTH / 2, -height / 2))
    rasterise(document(sheet, (SHEET_WIDTH, height), 1), file)
