"""From the machine to the tray: the flat cookies, the cup that they are folded over, and the tray that takes them."""

from art.fortune.cookie import RAW, SHORT_SLIP, fortune_slip, small_cookie
from art.fortune.trays import baking_tray, tray_outline
from art.kit.canvas import from_child, picture
from art.kit.paint import LINE, cast_shadow, shadow, tube
from art.kit.palette import BLUE, RED, WHITE
from art.kit.svg import group, place
from art.kit.vessels import Bowl
from art.shared.wrapper_machine import dough_round

CUP_CANVAS = (200, 200)
CUP = Bowl(radius=78, depth=88, tone=BLUE, dots=RED.base, foreshortening=0.46)
CUP_RIM = (-19, 2)

# The game hits with the canvases of these cookies. They are tall, so that they hit from wherever the hint leads.
FLAT_CANVAS = (100, 124)
FOLDED_CANVAS = (130, 130)
FLAT_DROP = 24  # Drawn this low, a cookie of the front row lies clear of the canvases of the row behind it.
FOLDED_WIDTH = 88

TRAY_SIZE = (256, 122)
TRAY_MIDDLE = (-6, 2)


@picture("fc_p2_cookie_inPlate.png", (148, 116))
def pressed_cookie():
    """A round as it leaves the machine, drawn low so that the pile lies in the well of the plate."""
    return place(dough_round(68, RAW), 0, 12)


@picture("fc_p3_FortuneCookie_1.png", FLAT_CANVAS)
def cookie_on_board():
    """A round that waits to be folded."""
    return place(dough_round(46, RAW), 0, FLAT_DROP)


@picture("fc_p3_cup_bowl_back.png", CUP_CANVAS)
def cup_back():
    """The whole empty cup, with its handle to the right."""
    handle = tube("M68 18C112 4 116 62 52 62", WHITE, 11, LINE)
    return place([handle, CUP.holding(standing=False)], *CUP_RIM)


@picture("fc_p3_cup_bowl_front.png", CUP_CANVAS)
def cup_front():
    """The near wall."""
    return place(CUP.front(), *CUP_RIM)


@picture("fc_p3_cup_bowl_sh.png", (170, 50))
def cup_shadow():
    """The shadow at the cup's foot."""
    return shadow(CUP_RIM[0] + 6 - from_child(CUP_CANVAS, 90, 10)[0], -6, 68, 15)


@picture("fc_p3_cup_bowl_cookie.png", (140, 120))
def cookie_on_cup():
    """The round on the cup's rim, with its slip of paper laid across it."""
    return place([dough_round(50, RAW), place(fortune_slip(4), -36, 10, -8, 0.7)], 14, -12)


@picture("fc_p3_cup_bowl_cookie1.png", FOLDED_CANVAS)
@picture("fc_p3_cup_bowl_cookie2.png", FOLDED_CANVAS, slip=None)
def folded_cookie(slip=SHORT_SLIP):
    """The folded cookie, astride the rim or in the hand. Its slip stays behind the rim."""
    return place(small_cookie(RAW, FOLDED_WIDTH, slip), 0, -26, 8)


@picture("fc_p3_tray.png", (280, 146))
def wide_tray():
    """The tray on which the folded cookies are gathered."""
    return place(baking_tray(*TRAY_SIZE), *TRAY_MIDDLE)


@picture("fc_p3_tray_shadow.png", (300, 150))
def wide_tray_shadow():
    """Its shadow, which the game puts a little lower than the tray."""
    return place(cast_shadow(tray_outline(*TRAY_SIZE), 8, 0), *TRAY_MIDDLE)


@picture("fc_p3_tray_FortuneCookie_1.png", (88, 64))
def cookie_on_wide_tray():
    """A folded cookie in its place."""
    return group(shadow(2, 17, 30, 8), small_cookie(RAW, 64))
