"""Plays the game as it is shipped, Java host and library, with a real mouse in a real window.

What the window should show is drawn by the driver, so no picture is kept here and the art is free to change.
"""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageChops

from desktop import HEIGHT, game_window, virtual_display, wait_for

BUILD = Path(os.environ["COOKPLAY_BUILD"])

# The left edge of the menu's play button. A click too many falls on nothing there in the grid.
PLAY_BUTTON = (135, 89)
FLOUR, BOWL = (835, 455), (430, 384)
POUR_FLOUR = "down {} {}\nmove {} {}\nup 0 0".format(*FLOUR, *BOWL)

SAME_COLOUR = 4  # Of 255. Flour is not much paler than the empty bowl.
SAME_PICTURE = 0.97  # Of the pixels.


class Sight:
    """The middle of a sprite, as the driver shows it after some commands."""

    def __init__(self, picture, commands):
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            script = f"{commands}\nshot {shot.name}\ndump\n"
            dump = json.loads(subprocess.check_output([BUILD / "cookplay-drive"], input=script, text=True))
            x, y, width, height = next(sprite["box"] for sprite in dump["sprites"] if sprite["image"] == picture)
            self.name = f"{picture} after {commands!r}"
            self.middle = (x + width / 2, y + height / 2)
            left, top = x + width / 4, HEIGHT - y - height * 3 / 4
            self._region = (left, top, left + width / 2, top + height / 2)
            self._expected = Image.open(shot.name).convert("RGB").crop(self._region)

    def is_in(self, screenshot):
        """Whether the screenshot has the same there."""
        differences = ImageChops.difference(screenshot.crop(self._region), self._expected).convert("L").histogram()
        return sum(differences[:SAME_COLOUR]) >= SAME_PICTURE * sum(differences)


class RealGameTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.display = self.enterContext(virtual_display())
        self.launch = Sight("Zef_title_sunnybrook.png", "launch\nwait 3")
        self.menu = Sight("Main_Sc_panel_tovin.png", "show MainScreen\nwait 0.5")
        self.grid = Sight("level_screen_1_New_tovin.png", "show NewLevelSelection\nwait 2")
        self.empty_bowl = Sight("noddle_bowlPoweder.png", "open 1 0\nwait 3")
        self.flour = Sight("noddle_bowlPoweder.png", f"open 1 0\nwait 3\n{POUR_FLOUR}\nwait 6")

    def see(self, window, sight, attempt=lambda: None):
        """Makes attempts until the window shows this sight, which must then be the only one that it shows."""
        shot = wait_for(sight.name, lambda: sight.is_in(now := window.screenshot()) and now, attempt)
        sights = [self.launch, self.menu, self.grid, self.empty_bowl, self.flour]
        self.assertEqual([each.name for each in sights if each.is_in(shot)], [sight.name])

    def open_first_dish(self, window):
        self.see(window, self.launch)
        self.see(window, self.menu)
        self.see(window, self.grid, lambda: window.drag(PLAY_BUTTON))
        self.see(window, self.empty_bowl, lambda: window.drag(self.grid.middle))

    def close(self, window):
        self.assertEqual(window.close(), 0, window.log())
        self.assertNotRegex(window.log(), "cookplay: (warning|error)|Exception")

    def plays_of_first_dish(self):
        store = ElementTree.parse(self.folder / "cookplay/settings.xml")
        return int(store.find("*[@key='LevelPlay1']").get("value"))

    def test_pours_the_flour_and_counts_the_play_at_the_next_start(self):
        with game_window(BUILD / "cookplay.sh", self.display, self.folder) as window:
            self.open_first_dish(window)
            self.see(window, self.flour, lambda: window.drag(FLOUR, BOWL))
            wait_for("a sound", lambda: window.loudest_sample() > 0.1)
            self.close(window)
        self.assertEqual(self.plays_of_first_dish(), 1)

        with game_window(BUILD / "cookplay.sh", self.display, self.folder) as window:
            self.open_first_dish(window)
            self.close(window)
        self.assertEqual(self.plays_of_first_dish(), 2)
