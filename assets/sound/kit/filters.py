"""Filters. They treat a signal as a ring, so filtered noise loops: filter first, and apply an envelope afterwards."""

import numpy as np

from sound.kit.signals import RATE, decay, mix, samples


def equalise(signal, response):
    """The signal with each frequency scaled by `response(frequencies)`."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def low_response(frequencies, cutoff):
    """Passes what is below the cutoff, and falls by 18 dB an octave above it."""
    return 1 / np.sqrt(1 + (frequencies / cutoff) ** 6)


def high_response(frequencies, cutoff):
    """The mirror image of `low_response`."""
    return (frequencies / cutoff) ** 3 * low_response(frequencies, cutoff)


def highpass(signal, cutoff):
    """The signal without its lows."""
    return equalise(signal, lambda frequencies: high_response(frequencies, cutoff))


def bandpass(signal, low, high):
    """What the signal has between two frequencies."""
    return equalise(signal, lambda frequencies: high_response(frequencies, low) * low_response(frequencies, high))


def room(signal, seconds=0.5, wet=0.2):
    """The signal with a soft reverberation, which makes it `seconds` longer."""
    echoes = bandpass(np.random.randn(samples(seconds)), 250, 5000) * decay(seconds, attack=0.02)
    echoes /= np.linalg.norm(echoes)
    length = len(signal) + len(echoes)
    size = 1 << length.bit_length()
    reverberation = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size))
    return mix(signal, wet * reverberation[:length])
