"""The list of all sounds, which the `sound` decorator fills."""

import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

from pipeline import Registry
from sound.kit.mastering import master_loop, master_once

STANDARD_LOUDNESS = -19

SOUNDS = Registry(".mp3")


@dataclass(frozen=True)
class Sound:
    """One MP3 file and the way to make it. The fields are those of `sound`."""

    name: str
    recipe: Callable
    seconds: float | None
    loop: bool
    level: float

    @property
    def file_name(self):
        """The name under which the game asks for it."""
        return f"{self.name}.mp3"

    def render(self):
        """The finished signal."""
        np.random.seed(zlib.crc32(self.name.encode()))
        signal = self.recipe(self.seconds) if self.seconds else self.recipe()
        master = master_loop if self.loop else master_once
        return master(signal, self.seconds, STANDARD_LOUDNESS + self.level)


def sound(name, seconds=None, loop=False, level=0):
    """Registers a function that returns a signal as the recipe of `<name>.mp3`.

    seconds: the exact length, where the game waits on the sound or loops it. The recipe then takes it as its argument.
    loop: the end joins the start. Needs `seconds`.
    level: decibels above the standard loudness, within 5 either way: less for what is heard often or for long.
    """

    def register(recipe):
        if loop and not seconds:
            raise ValueError(f'the loop "{name}" needs a length')
        definition = Sound(name, recipe, seconds, loop, level)
        SOUNDS.add(definition.file_name, definition)
        return recipe

    return register
