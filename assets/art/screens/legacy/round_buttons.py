"""The older screens' buttons. Colours and symbols mean what they mean on the other screens."""

from art.kit import buttons
from art.kit.palette import BLUE, GREEN, ORANGE, PURPLE, RED
from art.screens.round_buttons import button

button("CP_EP_MORE.png", PURPLE, buttons.STAR, 0.96)  # The loading screen puts it 47 from the edge.
button("YoutubeButton.png", BLUE, buttons.VIDEO, 2)  # Shown at about half its size.

button("level_Home.png", RED, buttons.HOME)
button("level_Next.png", ORANGE, buttons.ARROW, 1.5)

button("Yes_Button.png", RED, buttons.HOME, 1.25)
button("No_Button.png", GREEN, buttons.PLAY, 1.25)
button("Moregames.png", PURPLE, buttons.STAR)
