"""Sources that imitate things: air, liquids, grains and knocks."""

import numpy as np

from sound.kit.filters import bandpass
from sound.kit.instruments import struck, tone
from sound.kit.signals import curve, decay, mix, normalised, samples, scatter, swell, wobble

NOISE_RMS = 0.3

# Partials, as for the instruments.
WOODEN_BLOCK = ((1, 1, 1), (1.58, 0.6, 0.7), (2.43, 0.4, 0.5), (3.9, 0.2, 0.3))
CHINA_DISH = ((1, 1, 1), (1.51, 0.5, 0.8), (2.32, 0.6, 0.6), (3.37, 0.3, 0.4), (4.6, 0.15, 0.3))


def noise(seconds, low, high):
    """A steady hiss between two frequencies. It loops."""
    band = bandpass(np.random.randn(samples(seconds)), low, high)
    return band * NOISE_RMS / band.std()


def puff(seconds, low, high):
    """A burst of noise that dies away."""
    return normalised(noise(seconds, low, high) * decay(seconds))


def click(pitch=3000):
    """A dry tick."""
    return puff(0.015, pitch * 0.6, pitch * 1.6)


def whoosh(seconds, *pitches):
    """Air rushing past, its colour moving through the pitches."""
    centre = curve(seconds, *pitches)
    layers = [noise(seconds, 20, 0.3 * centre.mean()) * tone(centre * ratio) / ratio for ratio in (1, 1.6, 2.5)]
    return normalised(sum(layers) * swell(seconds, 0.4))


def crackle(seconds, rate, low=1500, high=8000, snap=0.003):
    """About `rate` snaps a second, each `snap` long and most of them faint: hot fat, or falling grains. It loops."""
    snaps = np.zeros(samples(seconds))
    count = max(1, round(seconds * rate))
    snaps[np.random.randint(len(snaps), size=count)] = np.random.uniform(size=count) ** 4
    envelope = np.convolve(snaps, decay(snap, attack=snap / 50), "same")
    return normalised(bandpass(envelope * np.random.randn(len(snaps)), low, high))


def sizzle(seconds):
    """Food in hot oil. It loops."""
    hiss = noise(seconds, 2500, 8000) * wobble(seconds, 14, 0.5)
    return 0.13 * hiss + 0.6 * crackle(seconds, 500, 2000, 9000) + crackle(seconds, 30, 900, 5000, snap=0.015)


def crunch(seconds=0.16, low=700, high=5500):
    """Something crisp gives way."""
    return normalised(
        (crackle(seconds, 350, low, high, snap=0.01) + 0.1 * noise(seconds, low, high)) * swell(seconds, 0.08)
    )


def shake(seconds=0.14, low=3500, high=9000):
    """Grains thrown once against the wall of a shaker."""
    return normalised((crackle(seconds, 2500, low, high) + 0.3 * noise(seconds, low, high)) * swell(seconds, 0.25))


def bubble(pitch, seconds=None, rise=1.7):
    """One bubble, whose pitch rises as it reaches the surface. Left to themselves, big ones ring longer."""
    seconds = seconds or 0.02 + 40 / pitch
    return tone(curve(seconds, pitch, pitch * rise)) * decay(seconds, attack=0.003)


def bubbles(seconds, rate, low, high):
    """About `rate` bubbles a second between two pitches: low and few for sauce, high and many for water."""
    return scatter(seconds, rate, lambda: bubble(low * (high / low) ** np.random.uniform()))


def squelch(seconds=0.25, pitch=500):
    """Something thick and wet is squeezed."""
    smear = whoosh(seconds, pitch * 0.7, pitch * 1.2, pitch * 2.2) * wobble(seconds, 70, 1)
    spit = crackle(seconds, 200, pitch * 2, pitch * 8) * swell(seconds)
    return normalised(mix(0.7 * smear, 0.4 * spit, 0.8 * bubbles(seconds * 0.8, 22, pitch * 0.5, pitch * 1.4)))


def thud(pitch=160, seconds=0.18):
    """Something soft and heavy lands."""
    body = tone(curve(seconds, pitch * 1.6, pitch, pitch * 0.85, pitch * 0.8), (1, 0.35, 0.12)) * decay(seconds)
    return normalised(mix(body, 0.4 * puff(seconds / 3, pitch, pitch * 7)))


def knock(pitch=600, seconds=0.09):
    """A knock on wood."""
    return normalised(mix(struck(pitch, seconds, WOODEN_BLOCK, attack=0.001), 0.3 * click(pitch * 3)))


def clink(pitch=1800, seconds=0.3):
    """A tap on china or steel."""
    return struck(pitch, seconds, CHINA_DISH, attack=0.001)
