"""The room in which the panda eats, and the table that stands in front of it."""

from art.kit.canvas import SCREEN, from_top_left, picture
from art.kit.paint import fill, stroke
from art.kit.palette import TEAL, Tone
from art.kit.shapes import box, circle, ellipse, lens, polygon
from art.kit.svg import clip, group, place
from art.shared.kitchen import CREAM, HEIGHT, WIDTH, band, cloud

WALLPAPER = Tone("#ffe9c9", "#ffe0b5")
WINDOW_FRAME = "#f3c08a"
SKY = "#cdeefc"
HILLS = Tone("#b6e3a0", "#9bd68a")
BAMBOO = Tone("#8fd08a", "#74bb73")
LANTERN = Tone("#f98e7b", "#ee7466")
LANTERN_TRIM = Tone("#ffd98a", "#e8a86a")
CHECK_OPACITY = 0.25


def bamboo(length=520):
    """A stem of bamboo that rises from the origin."""
    joints = range(40, length, 80)
    leaves = [place(fill(lens(40, 12), BAMBOO.shade), 0, -y, -35 if y % 160 == 40 else -145) for y in joints]
    rings = stroke("".join(f"M-8 {-y}h16" for y in joints), BAMBOO.shade, 5)
    return group(leaves, stroke(f"M0 0V{-length}", BAMBOO.base, 13), rings)


def lantern(cord=300):
    """A paper lantern about the origin, on a cord of that length."""
    return group(
        stroke(f"M0 {-cord}V96", LANTERN_TRIM.shade, 4),
        fill(ellipse(0, 0, 62, 52), LANTERN.base),
        stroke(ellipse(0, 0, 34, 51) + "M0 -50V50", LANTERN.shade, 3),
        fill(box(0, -53, 52, 14, 5) + box(0, 53, 52, 14, 5), LANTERN_TRIM.base),
        fill(box(0, 102, 14, 36, 6), LANTERN.base),
    )


def moon_window():
    """A round window on a bamboo garden, about the origin."""
    pane = circle(0, 0, 262)
    garden = (
        fill(pane, SKY),
        place(cloud(), 40, -215),
        fill(ellipse(-142, 210, 220, 150), HILLS.base),
        fill(ellipse(168, 220, 220, 150), HILLS.shade),
        (place(bamboo(), x, foot) for x, foot in ((-232, 276), (-196, 250), (202, 236), (236, 266))),
    )
    return group(clip(pane, garden), stroke(pane, WINDOW_FRAME, 16))


@picture("eattingview_bg.png", SCREEN)
def dining_room():
    """Striped wallpaper, the window behind the panda's head, and a lantern on either side."""
    return from_top_left(
        band(0, HEIGHT, WALLPAPER.base),
        (fill(box(x, HEIGHT / 2, 32, HEIGHT), WALLPAPER.shade) for x in range(32, WIDTH, 64)),
        place(moon_window(), WIDTH / 2, 280),
        place(lantern(), 120, 250),
        place(lantern(), 904, 210),
    )


@picture("eattingview_Table.png", (WIDTH, 324))
def table():
    """A checked cloth that runs off both sides and the bottom of the screen."""
    far, near = -180, 170
    cloth = f"M-522 -136Q0 -180 522 -136V{near}H-522Z"
    lengthwise = [
        polygon([(step * 102 - 20, far), (step * 102 + 20, far), (step * 130 + 32, near), (step * 130 - 32, near)])
        for step in range(-5, 6)
    ]
    crosswise = [box(0, y, WIDTH, width) for y, width in ((-116, 26), (-52, 34), (28, 42), (124, 52))]
    checks = [fill(stripe, TEAL.base, CHECK_OPACITY) for stripe in lengthwise + crosswise]
    return group(fill(cloth, CREAM), clip(cloth, checks), stroke(cloth))
