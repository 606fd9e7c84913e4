"""The card on which the grids and the strip offer a level. Each dish draws its own food on it."""

from art.kit.canvas import picture
from art.kit.paint import FINE_LINE, cast_shadow, fill, gloss, solid, sparkle, stroke
from art.kit.palette import BLUE, GLOSS, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE
from art.kit.shapes import box, on_ellipse, polygon, wave
from art.kit.svg import clip, group, place

CANVAS = (300, 270)
TONES = dict(enumerate((TEAL, BLUE, PINK, PURPLE, GREEN, ORANGE, RED), start=1))
FOOD_SCALE = 0.53

# The grids show a card at 0.85 of its width and the strip at its full width: the food is drawn for halfway between.
FOOD_STRETCH = 1.08


def sunburst(radius, colour, rays=12, opacity=None):
    """Rays that spread from the origin."""
    pitch = 360 / rays
    edges = [[on_ellipse(0, 0, radius, radius, pitch * (ray + side)) for side in (0, 0.5)] for ray in range(rays)]
    return fill("".join(polygon([(0, 0), *edge]) for edge in edges), colour, opacity)


def steam(height=90):
    """Three wisps that rise from about the origin."""
    wisps = [wave((x, -lift), (x, -lift - height), 8, 3) for x, lift in ((-62, 0), (0, 16), (62, 0))]
    return stroke("".join(wisps), GLOSS, 14, 0.85)


def card(tone, food):
    """A white frame around coloured rays, with food on it that is drawn within 460 x 400 about its origin."""
    frame, window = box(-2, -3, 284, 252, 44), box(-2, -3, 258, 226, 33)
    ground = fill(window, tone.paler(0.22).base), place(sunburst(260, tone.paler(0.45).base), 0, 10)
    glints = sparkle(104, -86, 14), sparkle(82, -100, 7), sparkle(-112, 84, 9)
    return group(
        cast_shadow(frame, 4, 8),
        solid(frame, WHITE, depth=5),
        clip(window, ground, glints),
        stroke(window, tone.shade, FINE_LINE),
        gloss("M-118 -62v-18q0 -22 22 -24", 6),
        place(food, -2, -2, scale=(FOOD_SCALE * FOOD_STRETCH, FOOD_SCALE)),
    )


def level_card(level):
    """Decorator: the function's drawing is the food on that level's card.

    The function is returned unchanged: the launch screen and the menu lay their tables with it.
    """

    def register(draw_food):
        picture(f"level_screen_{level}_New_tovin.png", CANVAS)(lambda: card(TONES[level], draw_food()))
        return draw_food

    return register
