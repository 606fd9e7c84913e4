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
XA_ATOM, XA_CARDINAL = 4, 6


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
def virtual_display(width=WIDTH, height=HEIGHT):
    """The name of a new display. At the size of the game's design, with nothing else on it, the window fills it."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{width}x{height}x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        yield f":{int(server.stdout.readline())}"


@contextlib.contextmanager
def window_manager(display, folder):
    """One that frames windows with a title bar and keeps them off the panels, as on a desktop. It keeps its files in
    the folder."""
    environment = os.environ | {"DISPLAY": display, "XDG_CONFIG_HOME": str(folder), "XDG_CACHE_HOME": str(folder)}
    command = ["openbox", "--sm-disable"]
    with running(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        with contextlib.closing(X(display)) as x:
            # The last thing that it sets up as it starts.
            wait_for("the window manager", lambda: x.cardinals(x.root, "_NET_WORKAREA"))
        yield


@contextlib.contextmanager
def panel(display, height):
    """A panel along the bottom of the screen, which the window manager keeps other windows off."""
    with contextlib.closing(X(display)) as x:
        width, screen_height = x.size(x.root)
        bar = x.xlib.XCreateSimpleWindow(x.connection, x.root, 0, screen_height - height, width, height, 0, 0, 0)
        x.set_cardinals(bar, "_NET_WM_WINDOW_TYPE", [x.atom("_NET_WM_WINDOW_TYPE_DOCK")], XA_ATOM)
        # The room it takes at the left, right, top and bottom, then the stretch of each edge: all of the bottom.
        strut = [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1]

        x.set_cardinals(bar, "_NET_WM_STRUT_PARTIAL", strut)
        x.set_cardinals(bar, "_NET_WM_STRUT", strut[:4])

        def show():
            x.xlib.XMapWindow(x.connection, bar)
            x.xlib.XFlush(x.connection)

        # A window manager that is still busy starting may miss the first request to show it.
        wait_for("the panel's room", lambda: x.work_area() == (0, 0, width, screen_height - height), show)
        yield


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


def _xlib():
    """Xlib, with the types of the few calls that are made here."""
    xlib = ctypes.CDLL("libX11.so.6")
    pointer, window, out = ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER
    number, size, colour = ctypes.c_int, ctypes.c_uint, ctypes.c_ulong
    calls = {
        "XOpenDisplay": (pointer, [ctypes.c_char_p]),
        "XCloseDisplay": (number, [pointer]),
        "XFlush": (number, [pointer]),
        "XFree": (number, [pointer]),
        "XDefaultRootWindow": (window, [pointer]),
        "XInternAtom": (ctypes.c_ulong, [pointer, ctypes.c_char_p, number]),
        "XCreateSimpleWindow": (window, [pointer, window, number, number, size, size, size, colour, colour]),
        "XMapWindow": (number, [pointer, window]),
        "XSendEvent": (number, [pointer, window, number, ctypes.c_long, pointer]),
        "XChangeProperty": (number, [pointer, window, ctypes.c_ulong, ctypes.c_ulong, number, number, pointer, number]),
        "XGetWindowProperty": (
            number,
            [pointer, window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, number, ctypes.c_ulong]
            + [out(ctypes.c_ulong), out(number), out(ctypes.c_ulong), out(ctypes.c_ulong), out(pointer)],
        ),
        "XGetGeometry": (number, [pointer, window, out(window), out(number), out(number)] + [out(size)] * 4),
        "XTranslateCoordinates": (
            number,
            [pointer, window, window, number, number, out(number), out(number), out(window)],
        ),
    }
    for name, (result, arguments) in calls.items():
        getattr(xlib, name).restype, getattr(xlib, name).argtypes = result, arguments
    return xlib


class X:
    """A connection to a display through Xlib, for what xdotool cannot tell or do. Windows are numbers."""

    xlib = _xlib()

    def __init__(self, display):
        self.connection = self.xlib.XOpenDisplay(display.encode())
        assert self.connection, f"no display {display}"
        self.root = self.xlib.XDefaultRootWindow(self.connection)

    def close(self):
        self.xlib.XCloseDisplay(self.connection)

    def atom(self, name):
        return self.xlib.XInternAtom(self.connection, name.encode(), False)

    def cardinals(self, window, name, kind=XA_CARDINAL):
        """A property of 32-bit items, as a list; empty if the window has none."""
        kind_read, count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        item_size = ctypes.c_int()
        everything = 1 << 24
        outputs = kind_read, item_size, count, left, data
        status = self.xlib.XGetWindowProperty(
            self.connection, window, self.atom(name), 0, everything, False, kind, *map(ctypes.byref, outputs)
        )
        if status != 0 or not data:
            return []
        # Xlib hands over 32-bit items in longs, with the sign extended.
        longs = (ctypes.c_ulong * count.value).from_address(data.value) if item_size.value == 32 else []
        items = [item & 0xFFFFFFFF for item in longs]
        self.xlib.XFree(data)
        return items

    def set_cardinals(self, window, name, items, kind=XA_CARDINAL):
        values = (ctypes.c_long * len(items))(*items)
        self.xlib.XChangeProperty(self.connection, window, self.atom(name), kind, 32, 0, values, len(items))

    def size(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        outputs = root, x, y, width, height, border, depth
        self.xlib.XGetGeometry(self.connection, window, *map(ctypes.byref, outputs))
        return width.value, height.value

    def origin(self, window):
        """Where the window's upper-left corner is on the screen."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.xlib.XTranslateCoordinates(self.connection, window, self.root, 0, 0, *map(ctypes.byref, (x, y, child)))
        return x.value, y.value

    def work_area(self):
        """What the screen leaves for windows, as left, top, right and bottom: all of it, without a window manager."""
        area = self.cardinals(self.root, "_NET_WORKAREA")[:4] or [0, 0, *self.size(self.root)]
        left, top, width, height = area
        return left, top, left + width, top + height

    def frame(self, window):
        """The window with the window manager's frame and title bar, as left, top, right and bottom."""
        (left, top), (width, height) = self.origin(window), self.size(window)
        border_left, border_right, border_top, border_bottom = self.cardinals(window, "_NET_FRAME_EXTENTS") or [0] * 4
        return left - border_left, top - border_top, left + width + border_right, top + height + border_bottom


class Window:
    """The running game. Points are in design units, y up."""

    def __init__(self, process, display, sound, log):
        self._process, self._display, self._sound, self._log = process, display, sound, log
        self._id = int(wait_for("the window", lambda: self._xdotool("search", "--onlyvisible", "--pid", process.pid)))

    def frame(self):
        """Where the window and its frame lie on the screen: left, top, right and bottom."""
        with contextlib.closing(X(self._display)) as x:
            return x.frame(self._id)

    def inner_size(self):
        """The window's width and height, without a frame."""
        with contextlib.closing(X(self._display)) as x:
            return x.size(self._id)

    def icon(self):
        """The first of the window's icons, as a width, a height and rows of ARGB pixels from the top; or None."""
        with contextlib.closing(X(self._display)) as x:
            items = x.cardinals(self._id, "_NET_WM_ICON")
        if len(items) < 2:
            return None
        width, height = items[:2]
        return width, height, items[2 : 2 + width * height]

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
        with contextlib.closing(X(self._display)) as x:
            message = ClientMessage(type=CLIENT_MESSAGE, window=self._id, format=32)
            message.message_type = x.atom("WM_PROTOCOLS")
            message.data[0] = x.atom("WM_DELETE_WINDOW")
            x.xlib.XSendEvent(x.connection, self._id, False, 0, ctypes.byref(message))
        return self._process.wait(PATIENCE)
