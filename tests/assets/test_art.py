"""Checks the bookkeeping of the pictures' build, and that the drawings are the same every time."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from art.kit.canvas import Picture, picture
from art.kit.paint import fill
from art.kit.palette import BLUE, RED
from art.kit.shapes import circle
from art.tooling.render import RenderError, find_pictures, render_changed

DIGEST_OF_ALL_DRAWINGS = """
import hashlib
from art.kit.svg import group
from art.tooling.render import find_pictures
print(hashlib.sha256(group(each.draw() for each in find_pictures()).encode()).hexdigest())
"""


def dot(name, tone):
    """A small picture that is not registered."""
    return Picture(name, (30, 21), lambda: fill(circle(0, 0, 8), tone.base))


def pixel_size(file):
    """The width and height in a PNG file's header."""
    return struct.unpack(">II", file.read_bytes()[16:24])


class RenderingTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "assets"

    def test_renders_only_what_changed_or_is_missing(self):
        both = [dot("a.png", RED), dot("b.png", RED)]
        self.assertEqual(render_changed(both, self.folder, 2), ["a.png", "b.png"])
        self.assertEqual(pixel_size(self.folder / "a.png"), (60, 42))
        self.assertEqual(render_changed(both, self.folder, 2), [])

        (self.folder / "a.png").unlink()
        self.assertEqual(render_changed(both, self.folder, 2), ["a.png"])
        self.assertEqual(render_changed([both[0], dot("b.png", BLUE)], self.folder, 2), ["b.png"])
        self.assertEqual(render_changed(both, self.folder, 3), ["a.png", "b.png"])

    def test_removes_its_own_old_pictures_and_nothing_else(self):
        render_changed([dot("kept.png", RED), dot("dropped.png", RED)], self.folder, 1)
        (self.folder / "foreign.png").touch()
        render_changed([dot("kept.png", RED)], self.folder, 1)
        self.assertEqual({file.name for file in self.folder.iterdir()}, {"kept.png", "foreign.png"})

    def test_a_failed_run_names_the_picture_and_vouches_for_nothing_it_touched(self):
        render_changed([dot("a.png", RED)], self.folder, 1)
        with self.assertRaisesRegex(RenderError, "broken.png"):
            render_changed([dot("a.png", BLUE), Picture("broken.png", (4, 4), lambda: "<g")], self.folder, 1)
        self.assertEqual(render_changed([dot("a.png", RED)], self.folder, 1), ["a.png"])


class DrawingsTest(unittest.TestCase):
    def test_a_name_cannot_be_registered_twice(self):
        taken = find_pictures()[0]
        with self.assertRaisesRegex(ValueError, "twice"):
            picture(taken.name, taken.size)(taken.draw)

    def test_every_run_draws_the_same(self):
        command = [sys.executable, "-B", "-c", DIGEST_OF_ALL_DRAWINGS]
        first, second = (subprocess.check_output(command, env=os.environ | {"PYTHONHASHSEED": seed}) for seed in "12")
        self.assertEqual(first, second)
