"""One particle effect and its plist file, which `src/engine/ParticleEffect.h` reads."""

import dataclasses
import plistlib

from pipeline import Registry

# Angles are degrees counter-clockwise from the right.
UP = 90
DOWN = -90

# A number, or a (mean, variance) pair from which each particle draws its own.
Varied = float | tuple[float, float]

EFFECTS = Registry(".plist")


@dataclasses.dataclass(frozen=True)
class Effect:
    """What an emitter emits. A field that is None is left out of the file, and the engine's default holds."""

    pictures: list[str]  # Each particle takes one of the pictures and one of the colours.
    colors: list[str] = None  # "#rrggbb" or "#rrggbbaa", multiplied into the picture.
    end_color: str = None
    additive: bool = None

    burst: int = None  # Particles at the start, all at once.
    rate: float = None  # Particles a second from then on.
    duration: float = None  # Without it, they come until the emitter is stopped.

    life: Varied = None
    x: Varied = None  # Where a particle is born.
    y: Varied = None
    angle: Varied = None
    speed: Varied = None
    gravity_x: float = None
    gravity_y: float = None
    drag: float = None  # A particle's speed falls to 1/e in 1/drag seconds.

    size: Varied = None  # The picture's width at birth.
    growth: float = None  # The size at death, as a multiple of that at birth.
    tilt: Varied = None
    spin: Varied = None  # Degrees a second.
    follows_path: bool = None  # Turns the picture's right-hand side the way the particle is going.
    fade_in: float = None  # As shares of the life.
    fade_out: float = None

    def plist(self):
        """The file's bytes."""
        entries = {}
        for field, value in dataclasses.asdict(self).items():
            first, *others = field.split("_")
            key = first + "".join(word.title() for word in others)
            if isinstance(value, tuple):
                entries[key], entries[f"{key}Variance"] = value
            elif value is not None:
                entries[key] = value
        return plistlib.dumps(entries, sort_keys=False)


def define(file_name, effect, **changes):
    """Registers the effect, with any of its fields changed, as a file of the game."""
    EFFECTS.add(file_name, (file_name, dataclasses.replace(effect, **changes)))
