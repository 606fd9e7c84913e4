"""The synthesis kit.

A signal is a mono NumPy array at `RATE`. Times are in seconds, and pitches in hertz. Every source comes at about the
same strength, so that the factors in a recipe read as its balance. Chance (`uniform`, and every noise) is seeded by the
sound's name, so a sound is the same in every build.
"""

from numpy.random import uniform

from sound.kit.catalogue import sound
from sound.kit.filters import bandpass, highpass, room
from sound.kit.foley import (
    bubble,
    bubbles,
    click,
    clink,
    crackle,
    crunch,
    knock,
    noise,
    puff,
    shake,
    sizzle,
    squelch,
    thud,
    whoosh,
)
from sound.kit.instruments import arpeggio, bass, boing, chime, mallet, note, pluck, tone, twinkles
from sound.kit.signals import RATE, after, curve, decay, fade, mix, pulse, scatter, series, swell, times, wobble
from sound.kit.speech import voice

__all__ = (
    ["RATE", "sound", "uniform", "voice"]
    + ["after", "curve", "decay", "fade", "mix", "pulse", "scatter", "series", "swell", "times", "wobble"]
    + ["bandpass", "highpass", "room"]
    + ["bubble", "bubbles", "click", "clink", "crackle", "crunch", "knock", "noise", "puff", "shake", "sizzle"]
    + ["squelch", "thud", "whoosh"]
    + ["arpeggio", "bass", "boing", "chime", "mallet", "note", "pluck", "tone", "twinkles"]
)
