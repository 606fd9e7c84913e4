"""The splash and the older loading screen: the cook at work while the player waits."""

from art.kit.canvas import SCREEN, picture
from art.kit.paint import fill, shadow, text
from art.kit.palette import GLOSS, YELLOW
from art.kit.shapes import box, circle
from art.kit.svg import gradient, group, place
from art.screens.logo import logo, ribbon_tails
from art.screens.progress import loading_word
from art.screens.title import cook_at_work, table_up_to
from art.shared.dining_room import dining_room
from art.shared.level_card import sunburst

RAYS_CANVAS = (SCREEN[0] // 2, SCREEN[1] // 2)  # Shown at twice its size.


@picture("SplashScreen.png", RAYS_CANVAS)
def splash_rays():
    """Golden rays that spread from a glow behind the cook."""
    return group(
        fill(box(0, 0, *RAYS_CANVAS), YELLOW.paler(0.35).base),
        sunburst(RAYS_CANVAS[0], YELLOW.paler(0.6).base, rays=16),
        gradient(circle(0, 0, 230), GLOSS, (GLOSS, 0), radial=True),
    )


@picture("SplashScreen2.png", (760, 740))
def splash_emblem():
    """The cook above the game's name."""
    return place([cook_at_work(), place([ribbon_tails(), logo()], 0, 244)], 0, -10)


@picture("LoadingBG.png", SCREEN)
@picture("levelscreen_bg.png", SCREEN)
def bare_table():
    """The dining room, with nothing served yet."""
    return group(dining_room(), table_up_to(290))


@picture("LoadingPicture.png", SCREEN)
def loading_picture():
    """The cook, and the word under its wok. The game shows it 10 right of the screen's middle and 50 above."""
    return place([shadow(10, 204, 150, 24), cook_at_work(), place(loading_word(1), 0, 276, scale=1.6)], -10, 48)


@picture("LoadingAdsText.png", (320, 56))
def loading_ads_text():
    """The notice that an advertisement is on its way."""
    return text("Loading ads...", 0, 0, 40, line=4)
