"""The panel's buttons, the hint hand and the invisible probe: what lies over every activity."""

from art.kit import buttons
from art.kit.buttons import BUTTON_CANVAS, round_button
from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, cast_shadow, solid, stroke
from art.kit.palette import BLUE, GREEN, ORANGE, PURPLE, RED, STEEL, TEAL, WHITE
from art.kit.shapes import box
from art.kit.svg import group, place

FINGERTIP = (-10, -30)


@picture("SettingItem1.png", BUTTON_CANVAS, ORANGE, buttons.GEAR)
@picture("SettingItem2.png", BUTTON_CANVAS, RED, buttons.HOME)
@picture("SettingItem3.png", BUTTON_CANVAS, GREEN, buttons.SOUND_ON)
@picture("SettingItem4.png", BUTTON_CANVAS, STEEL.darker(0.3), buttons.SOUND_OFF)
@picture("PLA_Sc_more-games-btn_New_tovin.png", BUTTON_CANVAS, PURPLE, buttons.STAR)
@picture("PLA_Sc_game_btn_tovin.png", BUTTON_CANVAS, TEAL, buttons.GRID)
@picture("View_youtube_btn_New_tovin.png", BUTTON_CANVAS, BLUE, buttons.VIDEO)
@picture("next-btn_New_tovin.png", BUTTON_CANVAS, GREEN, buttons.SKIP)
def side_button(tone, symbol):
    """A button of the row along the top."""
    return round_button(tone, symbol)


@picture("SettingItem_next.png", (120, 120), buttons.ARROW)
@picture("SettingItem_done.png", (120, 120), buttons.TICK)
def onward_button(symbol):
    """The larger green button that ends a step."""
    return round_button(GREEN, symbol, scale=1.15)


@picture("Common_hand.png", (150, 170))
def hint_hand():
    """A white glove that points up and to the left."""
    glove = (
        "M-12 79V13q0 -13 12 -13t12 13V49q4 -9 13 -7q8 2 8 11q6 -7 14 -3q7 3 6 12q7 -4 12 1q4 4 4 12V93"
        "q0 22 -13 36H-1Q-15 117 -39 85q-7 -11 2 -17q9 -5 17 3Z"
    )
    hand = group(
        cast_shadow(glove),
        solid(glove, WHITE, line=5),
        stroke("M12 49V69M33 53V71M53 62V75", width=FINE_LINE + 0.5),
        solid(box(28, 134, 70, 22, 9), RED, depth=5, line=5),
    )
    return place(hand, *FINGERTIP, turn=-20, scale=0.76)


@picture("Potato_Waste.png", (108, 130))
def probe():
    """Nothing: only its box matters, as the working end of a tool and the grip of a crank."""
    return group()
