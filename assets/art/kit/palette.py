"""The game's colours. A colour is "#rrggbb"; a `Tone` is a material's colour in the light and in the shade."""

from typing import NamedTuple

OUTLINE = "#5b3324"
GLOSS = "#ffffff"
SOOT = "#1d1416"


def mix(first, second, amount):
    """The colour, or the tone, that lies `amount` (0 to 1) of the way from the first to the second."""
    if isinstance(first, Tone):
        other = second if isinstance(second, Tone) else Tone(second, second)
        return Tone(mix(first.base, other.base, amount), mix(first.shade, other.shade, amount))
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(start + (end - start) * amount) for start, end in channels).hex()


class Tone(NamedTuple):
    """The two colours of one material."""

    base: str
    shade: str

    @property
    def light(self):
        """A paler colour, for top faces, cut faces and highlights."""
        return mix(self.base, GLOSS, 0.45)

    @property
    def deep(self):
        """A darker colour, for creases and for the outlines of small things in a heap."""
        return mix(self.shade, OUTLINE, 0.4)

    def paler(self, amount=0.4):
        """This tone, nearer to white."""
        return mix(self, GLOSS, amount)

    def darker(self, amount=0.25):
        """This tone, nearer to the outline's brown."""
        return mix(self, OUTLINE, amount)


WHITE = Tone("#fffdf7", "#eadfd3")
RED = Tone("#f2594b", "#cf3c3a")
ORANGE = Tone("#ff9a3d", "#ea7528")
YELLOW = Tone("#ffd257", "#f2ac33")
GREEN = Tone("#7ccb4b", "#52a83c")
TEAL = Tone("#45c4b5", "#2a9e9b")
BLUE = Tone("#63b9f2", "#3d93db")
PURPLE = Tone("#b487e8", "#9063cc")
PINK = Tone("#ff9db5", "#ec7497")
CHARCOAL = Tone("#4a4453", "#35303d")

WOOD = Tone("#e3a667", "#c4824a")
STEEL = Tone("#d5dee6", "#a7b6c5")
GLASS = Tone("#f2fbff", "#d3ebf7")
WATER = Tone("#aee0ff", "#7cc6f5")
CLEAR_WATER = Tone("#4cc9ff", "#3d93db")  # For a thin veil over food: a duller blue would turn the food grey.

DOUGH = Tone("#ffe7b3", "#f2c987")
GOLDEN = Tone("#f5b24a", "#d98a2f")
BURNT = Tone("#4d3128", "#33201b")
OIL = Tone("#ffdc66", "#f5bb36")
SOY = Tone("#7d4527", "#5a2f1c")
HERB = Tone("#4fb050", "#35893f")
