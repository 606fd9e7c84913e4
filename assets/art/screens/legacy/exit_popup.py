"""The older exit popup. Beside each of its two answers, the panda shows what that button leads to."""

from art.kit.canvas import from_screen, picture
from art.kit.paint import text
from art.kit.palette import OUTLINE, YELLOW
from art.kit.svg import group, place
from art.screens.chef import chef
from art.screens.grid import backdrop, framed_paper
from art.screens.popups import leave_answer, stay_answer
from art.shared import ingredients

STRETCH = (1.5, 1.2)  # How the game scales the backdrop, which then just covers the screen.
BACKDROP_CANVAS = (684, 642)
ANSWERS_X = 652


@picture("Exit_Screen.png", BACKDROP_CANVAS)
def exit_backdrop():
    """The cook, who rises behind the question's board, and the answers. All is squeezed to undo the game's stretch."""
    scene = (
        backdrop(),
        place(chef(), *from_screen(266, 246), scale=0.88),
        place(stay_answer(points_right=True), *from_screen(ANSWERS_X, 450)),
        place(leave_answer(points_right=True), *from_screen(ANSWERS_X, 300)),
    )
    return place(scene, scale=(1 / STRETCH[0], 1 / STRETCH[1]))


@picture("exit_Popup.png", (980, 220))
def question_board():
    """The question, on a board along the foot of the screen, with vegetables at either end."""
    vegetables = (
        (ingredients.cabbage(), -384, -4),
        (ingredients.tomato(), -326, 26),
        (ingredients.bell_pepper(YELLOW), 386, 0),
        (ingredients.mushroom(), 326, 24),
    )
    return group(
        framed_paper(896, -78, 78),
        (place(*thing, scale=0.8) for thing in vegetables),
        text("Leave the kitchen?", 0, 0, 62, OUTLINE, 1),
    )
