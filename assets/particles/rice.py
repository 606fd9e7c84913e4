"""The fried rice's own effects."""

from particles.kit import define, falling_pieces, steam
from particles.wok import from_vegetable_dish

define("vanillaParticle_Rice.plist", falling_pieces(["particle_rice_grain.png"], 118, -34, size=19, width=26), rate=170)

# Its emitter lies inside the cooker, and the steam comes out of the lid.
define("mw_smoke.plist", steam(width=240, rise=190, rate=12, size=76, opacity=1), y=(105, 24))

for portion in (2, 6, 7, 8):
    define(f"rv_p5_salad_par_{portion}.plist", from_vegetable_dish(f"particle_rice_piece_{portion}.png"))
