"""Holds the names in the game's code against the built assets, in both directions.

A name is a string literal, a picture that a particle definition lists, or a pattern with "%d". Where `frames` is given
a pattern and two plain numbers, the pattern stands for exactly those files. Any other pattern gets its numbers as the
game runs, and stands for the files that fit it; a number that is asked for and not built fails the tests that play.
"""

import os
import plistlib
import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
ASSETS = Path(os.environ["COOKPLAY_ASSETS"])

COMMENT_OR_STRING = re.compile(r'//.*|("(?:[^"\\\n]|\\.)*")')
# With a slash it is a path outside the asset folder.
FILE_NAME = re.compile(r'"([^"/\n]+\.(?:png|mp3|plist|otf))"')
FIXED_FRAMES = re.compile(r'\bframes\(\s*"([^"]+)",\s*(\d+),\s*(\d+)\)')
# numbered("sauce_%d", sauce) + "_%d.png" is the one pattern "sauce_%d_%d.png".
JOINT = re.compile(r'",[^"()]*\)\s*\+\s*"')


def game_code():
    """All of the game's C++ without its comments, and with patterns that are put together joined up."""
    code = "\n".join(file.read_text() for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    return JOINT.sub("", COMMENT_OR_STRING.sub(r"\1", code))


def names_and_patterns(code):
    """The file names that the code spells out or counts through, and the patterns that it fills in as it runs."""
    names = set()
    for pattern, *ends in FIXED_FRAMES.findall(code):
        first, last = sorted(map(int, ends))
        names.update(pattern.replace("%d", str(number)) for number in range(first, last + 1))
    literals = set(FILE_NAME.findall(FIXED_FRAMES.sub("", code)))
    patterns = {literal for literal in literals if "%d" in literal}
    return names | (literals - patterns), patterns


def particle_pictures(names):
    """The pictures of those particle definitions that are among the names."""
    definitions = (ASSETS / name for name in names if name.endswith(".plist"))
    return {name for file in definitions if file.exists() for name in plistlib.loads(file.read_bytes())["pictures"]}


def files_that_fit(pattern, files):
    """Those of the files that the pattern gives for some numbers."""
    expression = re.compile(r"\d+".join(map(re.escape, pattern.split("%d"))))
    return set(filter(expression.fullmatch, files))


class NamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.built = {file.name for file in ASSETS.iterdir()}
        names, patterns = names_and_patterns(game_code())
        cls.series = {pattern: files_that_fit(pattern, cls.built) for pattern in patterns}
        names = names.union(*cls.series.values())
        cls.names = names | particle_pictures(names)

    def test_all_that_is_named_is_built(self):
        self.assertEqual(self.names - self.built, set())
        self.assertEqual([pattern for pattern, files in self.series.items() if not files], [])

    def test_all_that_is_built_is_named(self):
        self.assertEqual(self.built - self.names, set())
