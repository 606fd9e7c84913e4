"""Measures the built sounds as the game's mixer decodes them, and checks the build's bookkeeping."""

import ctypes
import os
import tempfile
import unittest
from pathlib import Path

import numpy as np

from sound import kit
from sound.build import build, find_sounds
from sound.kit.catalogue import STANDARD_LOUDNESS
from sound.kit.mastering import loudness
from sound.kit.signals import RATE, gain, samples

AUDIO_S16LSB = 0x8010
LOUDNESS_SPREAD = 6
CLICK = gain(-34)


class Chunk(ctypes.Structure):
    """The head of SDL2_mixer's decoded effect."""

    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("bytes", ctypes.c_uint32)]


def decode(paths):
    """The signal of each file by its name, from SDL2_mixer."""
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
    if mixer.Mix_OpenAudioDevice(RATE, AUDIO_S16LSB, 1, 1024, None, 0) != 0:
        raise RuntimeError("SDL2_mixer does not open")
    signals = {}
    for path in paths:
        chunk = mixer.Mix_LoadWAV(bytes(path))
        if not chunk:
            raise RuntimeError(f"{path} does not decode")
        signals[path.name] = np.frombuffer(ctypes.string_at(chunk[0].data, chunk[0].bytes), "<i2") / 2**15
        mixer.Mix_FreeChunk(chunk)
    mixer.Mix_CloseAudio()
    return signals


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = find_sounds()
        cls.signals = decode(Path(os.environ["COOKPLAY_ASSETS"]).glob("*.mp3"))

    def test_every_sound_is_built_and_no_other(self):
        self.assertCountEqual(self.signals, [sound.file_name for sound in self.sounds])

    def test_levels_are_even_and_clear_of_clipping(self):
        for name, signal in self.signals.items():
            with self.subTest(name):
                self.assertAlmostEqual(loudness(signal), STANDARD_LOUDNESS, delta=LOUDNESS_SPREAD)
                self.assertLess(np.abs(signal).max(), gain(-1))

    def test_nothing_starts_or_ends_with_a_click(self):
        for name, signal in self.signals.items():
            with self.subTest(name):
                self.assertLess(np.abs(signal[[0, 1, -2, -1]]).max(), CLICK)

    def test_decoding_adds_no_delay_or_padding_to_a_timed_sound(self):
        for sound in (sound for sound in self.sounds if sound.seconds):
            with self.subTest(sound.name):
                self.assertEqual(len(self.signals[sound.file_name]), samples(sound.seconds))

    def test_a_loop_is_no_quieter_at_its_join_than_elsewhere(self):
        window = samples(0.02)
        for sound in (sound for sound in self.sounds if sound.loop):
            with self.subTest(sound.name):
                ring = np.roll(self.signals[sound.file_name], window // 2)
                join, *others = ring[: len(ring) // window * window].reshape(-1, window).std(axis=1)
                self.assertGreaterEqual(join, np.quantile(others, 0.1) * gain(-6))

    def test_the_music_is_long_enough_not_to_nag(self):
        self.assertGreaterEqual(len(self.signals["bgsound.mp3"]), samples(30))


class Building(unittest.TestCase):
    def test_a_build_repeats_exactly_and_touches_only_what_it_must(self):
        sounds = {sound.name: sound for sound in find_sounds()}
        kept, dropped = sounds["knife_cut"], sounds["tap_menu"]
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch, "assets")
            build([dropped, kept], folder)
            first = (folder / kept.file_name).read_bytes()
            (folder / "picture.png").touch()

            self.assertEqual(build([kept], folder), [])
            self.assertCountEqual(os.listdir(folder), [kept.file_name, "picture.png"])

            Path(scratch, "assets.mp3.json").write_text(f'{{"{kept.file_name}": "an older source"}}')
            self.assertEqual(build([kept], folder), [kept])
            self.assertEqual((folder / kept.file_name).read_bytes(), first)

    def test_a_name_cannot_be_registered_twice(self):
        taken = find_sounds()[0]
        with self.assertRaisesRegex(ValueError, taken.name):
            kit.sound(taken.name)(taken.recipe)


if __name__ == "__main__":
    unittest.main()
