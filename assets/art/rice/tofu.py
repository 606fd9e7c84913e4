"""Tofu: the block on the board, and its six pieces, raw and fried."""

from art.kit.canvas import pictures
from art.kit.paint import speckle
from art.kit.palette import Tone
from art.kit.svg import group
from art.shared.cutting import BLOCK_CANVAS, PIECE_CANVAS, cut_block, cut_piece

RAW_TOFU = Tone("#fbf3de", "#e3d3ac")
CRISP_TOFU = Tone("#f0a238", "#d27a24")
PIECES = range(1, 7)


@pictures("rv_p2_tofu_ani_{}.png", BLOCK_CANVAS, {cuts + 1: cuts for cuts in range(4)})
def tofu_block(cuts):
    """The block after that many cuts."""
    return cut_block(cuts, RAW_TOFU)


@pictures("rv_p2_dish_piece_{}.png", PIECE_CANVAS, PIECES)
def raw_piece(number):
    """One of the six pieces."""
    return cut_piece(number, RAW_TOFU)


@pictures("rv_p3_dish_piece_fried_{}.png", PIECE_CANVAS, PIECES)
def fried_piece(number):
    """The same piece, golden and spotted with brown."""
    return group(cut_piece(number, CRISP_TOFU), speckle(CRISP_TOFU.deep, 1.7, 9, 0, 0, 16, 15, seed=number))
