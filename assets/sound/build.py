"""Finds the sounds and keeps a folder of MP3 files in step with them."""

import inspect
import subprocess
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from pipeline import prune, write_whole
from sound.kit.catalogue import SOUNDS
from sound.kit.signals import RATE

PACKAGE = Path(__file__).parent

# LAME's header frame records the encoder's delay and padding, which the decoder then drops: loops depend on it.
ENCODER = ("lame", "--quiet", "--noreplaygain", "-b", "160")
FULL_SCALE = 32767


def find_sounds():
    """Every sound that a module of the package registers."""
    return SOUNDS.collect("sound")


def build(sounds, folder):
    """Makes the folder's MP3 files exactly these sounds, and returns those that had to be made."""
    names = prune(folder, ".mp3", _sources(sounds))
    missing = [sound for sound in sounds if sound.file_name in names]
    if missing:
        with ProcessPoolExecutor() as pool:
            list(pool.map(_write, missing, [folder] * len(missing)))
    return missing


def _sources(sounds):
    """For each file name, all the source that shapes the sound."""
    shared = b"".join(path.read_bytes() for path in [Path(__file__), *sorted(PACKAGE.glob("kit/*.py"))])
    return {sound.file_name: shared + Path(inspect.getfile(sound.recipe)).read_bytes() for sound in sounds}


def _write(sound, folder):
    """Encodes one sound. LAME writes to a file, because it goes back to fill in its header frame."""
    with tempfile.TemporaryDirectory() as scratch:
        plain, encoded = Path(scratch, "sound.wav"), Path(scratch, "sound.mp3")
        with wave.open(str(plain), "wb") as recording:
            recording.setnchannels(1)
            recording.setsampwidth(2)
            recording.setframerate(RATE)
            recording.writeframes((sound.render() * FULL_SCALE).round().astype(np.int16).tobytes())
        subprocess.run([*ENCODER, plain, encoded], check=True)
        write_whole(folder / sound.file_name, encoded.read_bytes())
