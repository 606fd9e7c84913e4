"""The shredded vegetables, falling into the wok."""

from particles.kit import define
from particles.wok import from_vegetable_dish

for number in range(1, 5):
    define(f"p1_srv_salad_par_{number}.plist", from_vegetable_dish(f"particle_shred_{number}.png"), rate=30)
