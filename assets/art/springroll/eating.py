"""The rolls on the panda's table: on their plate, and between chopsticks with or without a dip."""

from art.kit.canvas import picture, pictures
from art.kit.palette import BLUE
from art.kit.svg import group, place
from art.kit.vessels import plate
from art.shared.dipping import DIPS, chopstick, coat_of_dip
from art.shared.dips import lettuce
from art.springroll.dish import cut_roll, spring_roll

STICK_CANVAS = (284, 96)
HELD_AT = (-90, -5)  # Under the finger.


@picture("srv_p4_dish_eating.png", (290, 220))
def serving_plate():
    """A plate with a bed of lettuce. The rolls lie a little above the middle of the canvas."""
    return place([plate(136, BLUE, 0.6), place(lettuce(92, 50), 0, 2)], 0, -16)


@picture("srv_p4_chinese_roll1.png", (76, 64))
def cut_piece():
    """Half a roll, with its filling towards the child."""
    return place(cut_roll(112, seed=1), 0, 0, -20, 0.61)


@picture("srv_p4_chinese_roll2.png", (90, 68))
def whole_piece():
    """A small whole roll."""
    return place(spring_roll(140, seed=2), 0, 0, -8, 0.6)


@pictures("srv_p4_roll_stick_n1_{}.png", STICK_CANVAS, DIPS, piece=cut_piece)
@pictures("srv_p4_roll_stick_n2_{}.png", STICK_CANVAS, DIPS, piece=whole_piece)
@picture("srv_p4_roll_stick_n1.png", STICK_CANVAS, None, cut_piece)
@picture("srv_p4_roll_stick_n2.png", STICK_CANVAS, None, whole_piece)
def between_chopsticks(dip, piece):
    """A piece that is pinched from above and below."""
    held = piece(), dip and place(coat_of_dip(dip), 4, -4, -12, 0.8)
    return group(place(chopstick(), -80, -24, -2), place(held, *HELD_AT, scale=1.1), place(chopstick(), -84, 17, -7))
