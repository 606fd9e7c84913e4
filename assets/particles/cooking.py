"""What the dishes share: pouring, dusting, salting, boiling, frying and steaming."""

from art.kit.palette import GLOSS, OIL, WATER, WHITE
from particles.kit import UP, WATER_STREAM, bubbles, define, powder, sprinkle, steam, stream

define("waterJug.plist", stream(WATER_STREAM, fall=122, drift=-26, width=26))
define("pourSuger.plist", powder(fall=180, drift=-30, width=28))
define("R1_saltPar.plist", sprinkle(fall=125, size=12), x=(0, 18))

# Kicked up by the noodle machine. Each turn of the crank restarts it, so it dies down soon after the last.
define(
    "FlourRoughParticle.plist",
    powder(WHITE.base, width=26),
    rate=45,
    duration=0.3,
    life=(0.9, 0.2),
    x=(0, 90),
    y=(-25, 12),
    angle=(UP, 70),
    speed=(110, 50),
    gravity_y=-330,
    drag=1.5,
    fade_in=0.1,
    fade_out=0.5,
)

define("effect_tuoba.plist", bubbles([GLOSS, WATER.light], width=170, depth=56, size=20, rate=36))

# Hot oil spits: its bubbles are small, and hop.
define(
    "fry_oil.plist",
    bubbles([OIL.light, OIL.base, WHITE.base], width=190, depth=56, size=12, rate=55),
    life=(0.42, 0.14),
    speed=(75, 70),
    gravity_y=-330,
)

define("smoke1.plist", steam(width=150, rise=220, rate=11, size=76))
define(
    "pizzaSmoke.plist",
    steam(width=190, rise=150, rate=5, size=84, opacity=1),
    pictures=["particle_curl.png"],
    growth=1.5,
)

# It starts above the far rim, so that it does not cloud the food.
define("R2_FrySmokeParticle.plist", steam(width=180, rise=170, rate=5, size=62, opacity=0.8), y=(62, 12))
