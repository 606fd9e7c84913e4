"""The bowl of fried rice on the table, and the chopsticks."""

from dataclasses import replace

from art.kit.canvas import from_child, picture
from art.kit.svg import group, place
from art.rice.dish import SERVING_BOWL, fried_rice
from art.shared import ingredients
from art.shared.dipping import chopstick

BOWL_CANVAS = (256, 220)
BOWL = replace(SERVING_BOWL, radius=122, depth=116, foreshortening=0.5)
RIM = from_child(BOWL_CANVAS, 128, 128)
TIPS = (-90, -5)  # Of the chopsticks, under the finger.


@picture("eattingview_rv_p6_bowl.png", BOWL_CANVAS)
def bowl():
    """The bowl, empty."""
    return place(BOWL.holding(), *RIM)


@picture("eattingview_rv_p6_bowlfront.png", BOWL_CANVAS)
def bowl_front():
    """Its near wall."""
    return place(BOWL.front(), *RIM)


@picture("eattingview_rv_p6_bowlrice.png", (250, 250))
def rice_in_bowl():
    """The heap. Its margin is wide, since the last sixth of it must still be easy to touch."""
    return place([fried_rice(132, 84), place(ingredients.herb_leaf(), -6, -78, -14, 1.3)], 0, -20, scale=0.8)


@picture("rv_p6_stickuse.png", (290, 170))
def chopsticks():
    """Chopsticks that hold a bite between their tips."""
    far, near = place(chopstick(), -8, -14, -12), place(chopstick(), -10, 14, -9)
    return place(group(far, place(fried_rice(52, 38, seed=3), scale=0.62), near), *TIPS)
