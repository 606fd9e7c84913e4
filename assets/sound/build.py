"""Finds the sounds and keeps a folder of MP3 files in step with them."""

import hashlib
import importlib
import inspect
import json
import pkgutil
import subprocess
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from sound.kit.catalogue import SOUNDS
from sound.kit.signals import RATE

PACKAGE = Path(__file__).parent

# LAME's header frame records the encoder's delay and padding, which the decoder then drops: loops depend on it.
ENCODER = ("lame", "--quiet", "--noreplaygain", "-b", "160")
FULL_SCALE = 32767


def find_sounds():
    """Imports every module of the package, and returns the sounds that they register."""
    for module in pkgutil.iter_modules([str(PACKAGE)]):
        if not module.name.startswith("_"):
            importlib.import_module(f"{__package__}.{module.name}")
    return list(SOUNDS.values())


def build(sounds, folder):
    """Makes the folder's MP3 files exactly these sounds, and returns those that had to be made."""
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(f"{folder.name}-sounds.json")
    built = _read_ledger(ledger)
    wanted = _fingerprints(sounds)

    for path in folder.glob("*.mp3"):
        if built.get(path.name) != wanted.get(path.name) or path.name not in wanted:
            path.unlink()
    missing = [sound for sound in sounds if not (folder / sound.file_name).exists()]
    if built != wanted:
        ledger.write_text(json.dumps(wanted, indent=1))
    if missing:
        with ProcessPoolExecutor() as pool:
            list(pool.map(_write, missing, [folder] * len(missing)))
    return missing


def _read_ledger(path):
    """The fingerprint that each file was made from; without a readable ledger everything is made again."""
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _fingerprints(sounds):
    """For each file name, a digest of all the source that shapes the sound."""
    shared = b"".join(path.read_bytes() for path in [Path(__file__), *sorted(PACKAGE.glob("kit/*.py"))])
    return {
        sound.file_name: hashlib.sha256(shared + Path(inspect.getfile(sound.recipe)).read_bytes()).hexdigest()
        for sound in sounds
    }


def _write(sound, folder):
    """Encodes one sound. The file gets its name only when whole, so an interrupted build leaves no damaged MP3."""
    with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
        plain, encoded = Path(scratch, "sound.wav"), Path(scratch, "sound.mp3")
        with wave.open(str(plain), "wb") as recording:
            recording.setnchannels(1)
            recording.setsampwidth(2)
            recording.setframerate(RATE)
            recording.writeframes((sound.render() * FULL_SCALE).round().astype(np.int16).tobytes())
        subprocess.run([*ENCODER, plain, encoded], check=True)
        encoded.replace(folder / sound.file_name)
