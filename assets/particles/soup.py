"""The soup's vegetables and its coriander, falling."""

from particles.kit import define, falling_pieces
from particles.wok import from_vegetable_dish

for number in range(1, 7):
    define(f"p1_soup_salad_par_{number}.plist", from_vegetable_dish(f"particle_soup_piece_{number}.png"))

define("corainder_par_p2.plist", falling_pieces(["coriander.png"], fall=108, drift=52, size=26, width=26), rate=14)
