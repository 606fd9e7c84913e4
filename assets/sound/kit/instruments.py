"""Sources with a pitch."""

import numpy as np

from sound.kit.signals import RATE, curve, decay, fade, mix, normalised, scatter, series, times

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
HIGHEST_PARTIAL = 12000

# The partials of an instrument: (frequency ratio, strength, share of the ringing time).
WOODEN_BAR = ((1, 1, 1), (2, 0.06, 0.5), (4, 0.3, 0.25), (9.9, 0.07, 0.07))
METAL_BAR = ((1, 1, 1), (2, 0.15, 0.7), (2.76, 0.18, 0.35), (5.4, 0.06, 0.15))
BASS_STRING = ((1, 1, 1), (2, 0.6, 0.8), (3, 0.3, 0.55), (4, 0.14, 0.35), (5, 0.06, 0.2))
PLUCKED_STRING = tuple((n, np.sin(np.pi * n * 0.18) / n**1.3, n**-0.6) for n in range(1, 13))


def note(name):
    """The pitch of a note such as "A4"."""
    return 440 * 2 ** (SEMITONES_FROM_A[name[0]] / 12 + int(name[1:]) - 4)


def tone(pitches, harmonics=(1,)):
    """A tone that follows a pitch for each sample (see `curve`), with the given strength for each harmonic."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def struck(pitch, seconds, partials, attack=0.002):
    """A body whose partials ring and die away, each at its own pace."""
    ringing = [
        strength * np.sin(2 * np.pi * pitch * ratio * times(seconds * share)) * decay(seconds * share, attack)
        for ratio, strength, share in partials
        if pitch * ratio < HIGHEST_PARTIAL
    ]
    return normalised(mix(*ringing))


def mallet(pitch, seconds=0.5):
    """A marimba bar."""
    return struck(pitch, seconds, WOODEN_BAR)


def chime(pitch, seconds=0.9):
    """A small bell."""
    return struck(pitch, seconds, METAL_BAR)


def pluck(pitch, seconds=0.9):
    """A zither string."""
    return struck(pitch, seconds, PLUCKED_STRING, attack=0.003)


def bass(pitch, seconds=1.2):
    """A round bass string, with enough overtones to be heard on a small loudspeaker."""
    return struck(pitch, seconds, BASS_STRING, attack=0.01)


def arpeggio(instrument, notes, interval, seconds=0.6):
    """Notes such as "C5 E5 G5" in turn, each ringing for `seconds`."""
    return series(interval, [instrument(note(name), seconds) for name in notes.split()])


def twinkles(seconds, rate=18):
    """High bells of the music's scale, at chance and ever fainter."""
    pitches = [note(name) for name in "G6 A6 C7 D7 E7 G7".split()]
    bells = scatter(seconds, rate, lambda: chime(np.random.choice(pitches), 0.35))
    return bells * np.linspace(1, 0, len(bells))


def boing(low, high, seconds):
    """A spring: a quivering tone that rises."""
    quiver = 1 + curve(seconds, 0.14, 0.04) * np.sin(2 * np.pi * 22 * times(seconds))
    spring = tone(curve(seconds, low, (low + 2 * high) / 3, high) * quiver, (1, 0.4, 0.2, 0.08))
    return normalised(fade(spring, 0.005, seconds * 0.9))
