"""The voice that praises and prompts."""

import subprocess
import tempfile
import wave

import numpy as np

from sound.kit.filters import equalise, high_response, low_response
from sound.kit.signals import RATE, fade, gain, normalised, samples

# Playing the speech faster makes the speaker sound smaller as well as higher.
SPEED_UP = 1.12
SILENCE = gain(-42)


def voice(words, pitch=235, pace=0.85):
    """The words in a bright, friendly voice around the given pitch. A pace below 1 is slower than plain speech."""
    speech, rate = _speak(
        words,
        int_f0_target_mean=pitch / SPEED_UP,
        int_f0_target_stddev=pitch / 4,
        duration_stretch=SPEED_UP / pace,
    )
    length = round(len(speech) * RATE / (rate * SPEED_UP))
    speech = normalised(equalise(np.fft.irfft(np.fft.rfft(speech), length), _brighter))
    audible = np.flatnonzero(np.abs(speech) > SILENCE)
    return fade(speech[max(0, audible[0] - samples(0.01)) : audible[-1] + samples(0.04)], 0.01, 0.04)


def _speak(words, **settings):
    """Flite's samples for the words, and their rate."""
    options = [part for name, value in settings.items() for part in ("--setf", f"{name}={value}")]
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", "slt", *options, "-t", words, "-o", file.name], check=True)
        with wave.open(file.name) as recording:
            return np.frombuffer(recording.readframes(recording.getnframes()), "<i2"), recording.getframerate()


def _brighter(frequencies):
    """Less boom and clearer consonants, without a sharp "s"."""
    thinner = frequencies / np.hypot(frequencies, 700)
    presence = 1 + 1.2 * high_response(frequencies, 2200)
    return thinner * presence * low_response(frequencies, 5800)
