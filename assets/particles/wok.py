"""What is poured and sprinkled into the wok."""

from art.kit.palette import CHARCOAL, SOY
from particles.kit import OIL_STREAM, define, falling_pieces, sprinkle, stream

# The game shows the spices' emitters at 0.8, so their fall is longer than it looks.
SPICE_FALL = dict(fall=192, drift=-20)


def from_vegetable_dish(*pictures):
    """Pieces, drawn on `art.shared.wok.PIECE_CANVAS`, that tumble from the tipped dish into the wok."""
    return falling_pieces(pictures, fall=165, drift=-48, size=46, width=44)


define("R8_OilPar.plist", stream(OIL_STREAM, fall=215, drift=-38, width=17), rate=240)
define("salt_d1.plist", sprinkle(size=12, **SPICE_FALL))
define("pepper_d.plist", sprinkle([CHARCOAL.base, SOY.base], size=10, **SPICE_FALL))
