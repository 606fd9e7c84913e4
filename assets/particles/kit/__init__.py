"""What an effect is made of. Lengths are design units with y UP, as in the game; times are seconds."""

from particles.kit.effect import DOWN, UP, Effect, define
from particles.kit.vocabulary import (
    OIL_STREAM,
    SPARKLES,
    STARS,
    WATER_STREAM,
    bubbles,
    falling_pieces,
    powder,
    sprinkle,
    star_burst,
    steam,
    stream,
)

__all__ = [
    "DOWN",
    "OIL_STREAM",
    "SPARKLES",
    "STARS",
    "UP",
    "WATER_STREAM",
    "Effect",
    "bubbles",
    "define",
    "falling_pieces",
    "powder",
    "sprinkle",
    "star_burst",
    "steam",
    "stream",
]
