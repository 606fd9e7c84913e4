"""The butter: the block on the board, and its pieces on the dish and in the bowl."""

from art.kit.canvas import picture, pictures
from art.kit.palette import Tone
from art.shared.cutting import BLOCK_CANVAS, PIECE_CANVAS, cut_block, cut_piece

BUTTER = Tone("#ffdc5e", "#f3b93a")


@pictures("fc_p0_tofu_ani_{}.png", BLOCK_CANVAS, {cuts + 1: cuts for cuts in range(4)})
def butter_block(cuts):
    """The block after that many cuts."""
    return cut_block(cuts, BUTTER)


@picture("fc_p1_bowlcheese.png", PIECE_CANVAS, 3)
@pictures("fc_p0_dish_piece_{}.png", PIECE_CANVAS, range(1, 7))
def butter_piece(number):
    """One of the six pieces."""
    return cut_piece(number, BUTTER)
