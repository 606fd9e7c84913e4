"""The screens' buttons. Green with a triangle always means playing on, and red means leaving."""

from art.kit import buttons
from art.kit.buttons import BUTTON_CANVAS, round_button, white, white_line
from art.kit.canvas import picture
from art.kit.palette import BLUE, GREEN, ORANGE, PURPLE, RED
from art.kit.svg import group

DOOR = group(white_line("M2 -9V-18H-17V18H2V9"), white("M-5 -1H11V-8L21 0L11 8V1H-5Z"))


def button(name, tone, symbol, scale=1):
    """Registers a round button, on a canvas that grows with it."""
    canvas = tuple(round(length * scale) for length in BUTTON_CANVAS)
    picture(name, canvas, tone, symbol, scale)(round_button)


button("Zef_play_button_sunnybrook.png", GREEN, buttons.PLAY, 1.5)
button("Zef_more_games_sunnybrook.png", PURPLE, buttons.STAR)

button("Main_Sc_play_btn_tovin.png", GREEN, buttons.PLAY, 1.65)
button("Main_Sc_You-tube_tovin.png", BLUE, buttons.VIDEO)
button("Main_Sc_whats-app_tovin.png", ORANGE, buttons.SHARE)
button("Main_Sc_more_games_tovin.png", PURPLE, buttons.STAR)
button("QuitPopupBtn_1.png", RED, DOOR, 1.4)
button("QuitPopupBtn_2.png", GREEN, buttons.PLAY, 1.4)

button("New_Youtube_Btn.png", BLUE, buttons.VIDEO)
button("whatsapp-logo.png", ORANGE, buttons.SHARE)
button("close_btn_New_tovin.png", RED, buttons.CROSS)

button("Exit_btn_yes_New_tovin.png", RED, buttons.HOME, 1.25)
button("Exit_btn_no_New_tovin.png", GREEN, buttons.PLAY, 1.25)
button("Exit_btn_more_games_New_tovin.png", PURPLE, buttons.STAR)
