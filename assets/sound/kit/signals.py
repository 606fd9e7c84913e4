"""Time, envelopes, and ways to put signals together."""

import numpy as np

RATE = 44100


def samples(seconds):
    """The number of samples in a time."""
    return round(seconds * RATE)


def times(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    """The factor for a change of level."""
    return 10 ** (decibels / 20)


def normalised(signal):
    """The signal with its peak at 1."""
    return signal / np.abs(signal).max()


def curve(seconds, *values):
    """A line through evenly spaced values: a pitch or a level that changes."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def fade(signal, attack, release):
    """The signal with a smooth start and end."""
    time = np.arange(len(signal)) / RATE
    opening = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(np.pi / 2 * opening) ** 2


def decay(seconds, attack=0.002):
    """The envelope of something struck: up at once, and 50 dB down at the end."""
    return fade(gain(curve(seconds, 0, -50)), attack, seconds / 10)


def swell(seconds, peak=0.5):
    """An envelope that rises until the fraction `peak` of its time, and falls again."""
    return fade(np.ones(samples(seconds)), seconds * peak, seconds * (1 - peak))


def pulse(seconds, count, depth=1.0):
    """A level that rises to 1 `count` times, and dips by `depth` between. It loops."""
    return 1 - depth * np.cos(np.pi * count * times(seconds) / seconds) ** 2


def wobble(seconds, rate, depth):
    """A factor that wanders by up to `depth` around 1, about `rate` times a second. It loops."""
    count = samples(seconds)
    spectrum = np.fft.rfft(np.random.randn(count))
    spectrum[0] = 0
    spectrum[2 + round(rate * seconds) :] = 0
    return 1 + depth * normalised(np.fft.irfft(spectrum, count))


def place(events):
    """The sum of (time, signal) pairs, long enough for all of them."""
    starts = [(samples(time), signal) for time, signal in events]
    total = np.zeros(max(start + len(signal) for start, signal in starts))
    for start, signal in starts:
        total[start : start + len(signal)] += signal
    return total


def mix(*signals):
    """The signals at once; their lengths may differ."""
    return place((0, signal) for signal in signals)


def after(seconds, signal):
    """The signal, starting later."""
    return place([(seconds, signal)])


def series(interval, signals):
    """The signals in turn, one starting every `interval`."""
    return place((index * interval, signal) for index, signal in enumerate(signals))


def scatter(seconds, rate, make):
    """About `rate` results of `make()` a second, at chance times and strengths. The last may ring on past the end."""
    count = max(1, round(seconds * rate))
    starts = (np.arange(count) + np.random.uniform(size=count)) * seconds / count
    return mix(np.zeros(samples(seconds)), place((start, np.random.uniform(0.5, 1) ** 2 * make()) for start in starts))
