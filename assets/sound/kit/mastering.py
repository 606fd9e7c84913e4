"""The last steps of every sound: its length, its loudness and its ends."""

import numpy as np

from sound.kit.filters import equalise, high_response, highpass
from sound.kit.signals import fade, gain, mix, samples

# Leaves room for the overshoot that MP3 encoding adds.
CEILING = gain(-3)
LIMITER_BLOCK = samples(0.002)
LOUDNESS_WINDOW = samples(0.2)
RUMBLE = 35

# Too short to hear as a gap in a loop, long enough to take the click off its start.
EDGE = 0.001
RELEASE = 0.02


def loudness(signal):
    """The level of the loudest fifth of a second, in dB of full scale, weighted roughly as the ear does."""
    padded = np.pad(signal, LOUDNESS_WINDOW)
    heard = equalise(padded, lambda pitches: high_response(pitches, 100) * (1 + 0.6 * high_response(pitches, 1500)))
    energy = np.cumsum(heard**2)
    return 10 * np.log10((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW)


def master_once(signal, seconds, level):
    """A sound that plays once, cut or padded to `seconds` if they are given."""
    if seconds:
        signal = mix(signal, np.zeros(samples(seconds)))[: samples(seconds)]
    return fade(_levelled(fade(signal, EDGE, RELEASE), level), EDGE, EDGE)


def master_loop(signal, seconds, level):
    """A loop of `seconds`: whatever rings on past its end is heard over its start."""
    length = samples(seconds)
    ring = np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
    return fade(_levelled(ring, level), EDGE, EDGE)


def _levelled(signal, level):
    """The signal at the given loudness. Limiting takes some of it away, so a second pass makes that up."""
    signal = highpass(signal, RUMBLE)
    for _ in range(2):
        signal = _limited(signal * gain(level - loudness(signal)))
    return signal


def _limited(signal):
    """The signal turned smoothly down around each peak that is over the ceiling."""
    blocks = np.pad(np.abs(signal), (0, -len(signal) % LIMITER_BLOCK)).reshape(-1, LIMITER_BLOCK)
    allowed = CEILING / np.maximum(blocks.max(axis=1), CEILING)
    allowed = np.minimum.reduce([np.roll(allowed, shift) for shift in (-1, 0, 1)])
    centres = (np.arange(len(allowed)) + 0.5) * LIMITER_BLOCK
    return signal * np.interp(np.arange(len(signal)), centres, allowed)
