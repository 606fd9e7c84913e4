"""What the cookies are made of: the butter on the board, on the dish and in the bowl, and the salted water."""

from art.kit.canvas import picture, pictures
from art.kit.paint import fill, scatter, sparkle, stroke
from art.kit.palette import GLOSS, WATER, Tone
from art.kit.shapes import arc, box, ellipse
from art.kit.svg import group, place
from art.shared import mixing_bowl
from art.shared.cutting import BLOCK_CANVAS, PIECE_CANVAS, cut_block, cut_piece

BUTTER = Tone("#ffdc5e", "#f3b93a")


@pictures("fc_p0_tofu_ani_{}.png", BLOCK_CANVAS, {cuts + 1: cuts for cuts in range(4)})
def butter_block(cuts):
    """The block after that many cuts."""
    return cut_block(cuts, BUTTER)


@pictures("fc_p0_dish_piece_{}.png", PIECE_CANVAS, range(1, 7))
def butter_piece(number):
    """One of the six pieces on the dish."""
    return cut_piece(number, BUTTER)


@picture("fc_p1_bowlcheese.png", (120, 120))
def loose_butter():
    """A piece in the hand or in the bowl. Its wide canvas reaches the bowl from wherever the hint leads the finger."""
    return place(butter_piece(3), 0, -12)


@picture("juice_mixturejugitem4.png", mixing_bowl.CANVAS)
def salted_water():
    """A milky film and crystals of salt, on the pool of water."""
    x, y, across, down = 0, -9, 134, 53
    crystal = fill(box(0, 0, 5, 5, 1), GLOSS)
    return group(
        fill(ellipse(x, y, across, down), WATER.light, 0.55),
        stroke(arc(x, y, across * 0.6, down * 0.6, 20, 150), GLOSS, 4, 0.7),
        scatter(crystal, 60, x, y, across * 0.88, down * 0.82),
        (sparkle(x + right, y + front, 8) for right, front in ((-70, -14), (24, -26), (84, 8))),
    )
