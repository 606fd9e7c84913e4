"""A virtual X display, and the real game in a window on it: what can be seen, heard and done there from outside."""

import contextlib
import ctypes
import os
import subprocess
import time

import numpy as np
from PIL import ImageGrab

WIDTH, HEIGHT = 1024, 768
PATIENCE = 120  # Seconds. Only a failure takes this long.
CLIENT_MESSAGE = 33


def wait_for(goal, condition, attempt=lambda: None):
    """Makes attempts until the condition gives something true, and returns that."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {goal}")
        attempt()
        time.sleep(0.1)
    return result


@contextlib.contextmanager
def running(command, **options):
    """A process that does not outlive the block."""
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def virtual_display():
    """The name of a new display that the game's window fills exactly."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        yield f":{int(server.stdout.readline())}"


@contextlib.contextmanager
def game_window(launcher, display, folder):
    """Starts the game with its data, sound and log in the folder, and gives its window once that is open."""
    sound, log = folder / "sound.raw", folder / "log.txt"
    environment = os.environ | {
        "DISPLAY": display,
        "XDG_DATA_HOME": str(folder),
        "SDL_VIDEODRIVER": "x11",
        "SDL_AUDIODRIVER": "disk",
        "SDL_DISKAUDIOFILE": str(sound),
    }
    with log.open("w") as output, running([launcher], env=environment, stdout=output, stderr=output) as process:
        yield Window(process, display, sound, log)


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of any event."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 17),
    ]


class Window:
    """The running game. Points are in design units, y up."""

    def __init__(self, process, display, sound, log):
        self._process, self._display, self._sound, self._log = process, display, sound, log
        self._id = int(wait_for("the window", lambda: self._xdotool("search", "--onlyvisible", "--pid", process.pid)))

    def _xdotool(self, *arguments):
        assert self._process.poll() is None, f"the game has ended:\n{self.log()}"
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=os.environ | {"DISPLAY": self._display}, capture_output=True).stdout

    def log(self):
        """All that the game has printed."""
        return self._log.read_text()

    def screenshot(self):
        """The screen as an RGB image."""
        return ImageGrab.grab(xdisplay=self._display)

    def loudest_sample(self):
        """Of all that has been played, as a fraction of full scale."""
        return np.fromfile(self._sound, np.int16).max(initial=0) / 2**15

    def drag(self, *points):
        """Presses the mouse button at the first point, and releases it at the last. With one point it is a click."""
        first, *others = (["mousemove", round(x), round(HEIGHT - y)] for x, y in points)
        self._xdotool(*first, "mousedown", 1, *sum(others, []), "mouseup", 1)

    def close(self):
        """Asks the window to close, as a window manager does, and returns the game's exit status."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        connection = ctypes.c_void_p(xlib.XOpenDisplay(self._display.encode()))
        message = ClientMessage(type=CLIENT_MESSAGE, window=self._id, format=32)
        message.message_type = xlib.XInternAtom(connection, b"WM_PROTOCOLS", False)
        message.data[0] = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", False)
        xlib.XSendEvent(connection, ctypes.c_ulong(self._id), False, ctypes.c_long(0), ctypes.byref(message))
        xlib.XCloseDisplay(connection)
        return self._process.wait(PATIENCE)
