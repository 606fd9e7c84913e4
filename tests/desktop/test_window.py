"""The game's window on screens of other sizes, framed by a window manager, and its icon."""

import os
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

from desktop import HEIGHT, WIDTH, game_window, panel, virtual_display, wait_for, window_manager

BUILD = Path(os.environ["COOKPLAY_BUILD"])
ASSETS = Path(os.environ["COOKPLAY_ASSETS"])


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_the_window_and_its_frame_keep_to_the_room_that_the_panel_leaves(self):
        # Screen, the panel's height, and the size of the window's inside that the game should get.
        cases = [
            ((1366, 768), 32, None),  # Too low for the game: the window gets all the height that is left.
            ((1024, 600), 24, None),
            ((800, 1280), 48, None),  # A screen on end: the width is what runs short.
            ((1920, 1080), 32, (WIDTH, HEIGHT)),  # Room to spare: the game's own size.
        ]
        for screen, panel_height, wanted in cases:
            room = (0, 0, screen[0], screen[1] - panel_height)
            with self.subTest(screen=screen, panel=panel_height), virtual_display(*screen) as display:
                with window_manager(display, self.folder), panel(display, panel_height):
                    with game_window(BUILD / "cookplay.sh", display, self.folder) as window:
                        frame = wait_for("the window to settle", lambda: settled(window))
                        inner = window.inner_size()
                        self.assertEqual(window.close(), 0, window.log())
                left, top, right, bottom = frame
                self.assertTrue(inside(frame, room), (frame, room))
                if wanted:
                    self.assertEqual(inner, wanted)
                else:  # The width or the height is all that there is.
                    self.assertTrue(right - left == room[2] or bottom - top == room[3], (frame, room))
                    self.assertAlmostEqual(inner[0] / inner[1], WIDTH / HEIGHT, delta=2 / inner[1])

    def test_the_window_shows_the_games_icon(self):
        display = self.enterContext(virtual_display())
        with game_window(BUILD / "cookplay.sh", display, self.folder) as window:
            icon = wait_for("an icon", window.icon)
            self.assertEqual(window.close(), 0, window.log())
        width, height, pixels = icon
        drawn = Image.open(ASSETS / "icon.png").convert("RGBA")
        self.assertEqual((width, height), drawn.size)
        argb = [alpha << 24 | red << 16 | green << 8 | blue for red, green, blue, alpha in drawn.getdata()]
        self.assertEqual(sum(shown != meant for shown, meant in zip(pixels, argb)), 0, "pixels differ")


def settled(window):
    """The window's frame once the window manager has framed it and the game has fitted it in: the same twice."""
    first = window.frame()
    time.sleep(0.5)
    return first if window.frame() == first else None


def inside(box, room):
    """Whether the box, left, top, right and bottom, lies within the room."""
    return room[0] <= box[0] and room[1] <= box[1] and box[2] <= room[2] and box[3] <= room[3]
