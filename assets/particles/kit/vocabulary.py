"""The kinds of effect. All but the star burst emit until they are stopped.

What is poured ends `fall` units below its emitter and `drift` units to the right of it (negative: to the left).
"""

import math

from art.kit.palette import GLOSS, WHITE
from particles.kit.effect import UP, Effect

STARS = [f"particle_star_{color}.png" for color in ("yellow", "orange", "pink", "teal", "blue", "purple")]
SPARKLES = ["particle_star_yellow.png", "particle_glint.png"]
WATER_STREAM = "particle_stream_water.png"
OIL_STREAM = "particle_stream_oil.png"

ANY_WAY = (0, 180)
POURING_SPEED = 70  # Downwards, as it leaves the vessel.


def _poured(fall, drift, gravity, scatter):
    """The fields of a flight that ends on its target, give or take `scatter` degrees at the start."""
    life = (math.sqrt(POURING_SPEED**2 + 2 * gravity * fall) - POURING_SPEED) / gravity
    sideways = drift / life
    speed = math.hypot(sideways, POURING_SPEED)
    return dict(
        life=(life, life * 0.06),
        angle=(math.degrees(math.atan2(-POURING_SPEED, sideways)), scatter),
        speed=(speed, speed * scatter / 100),
        gravity_y=-gravity,
    )


def stream(picture, fall=120, drift=-20, width=20):
    """An unbroken jet of liquid: `WATER_STREAM` or `OIL_STREAM`."""
    return Effect(
        [picture],
        [GLOSS],
        rate=150,
        size=(width * 1.6, width * 0.12),
        growth=0.85,
        follows_path=True,
        fade_out=0.12,
        **_poured(fall, drift, gravity=1100, scatter=2),
    )


def powder(color=WHITE.base, fall=170, drift=-20, width=24):
    """Flour or ground spice: clumps and dust that spread as they fall."""
    return Effect(
        ["particle_clump.png", "particle_dust.png", "particle_puff.png"],
        [color],
        rate=130,
        x=(0, width * 0.3),
        size=(width, width * 0.3),
        growth=1.7,
        tilt=(0, 40),
        spin=(0, 70),
        fade_out=0.2,
        **_poured(fall, drift, gravity=620, scatter=20),
    )


def sprinkle(colors=(GLOSS,), fall=130, drift=0, size=9):
    """Separate grains from a shaker: salt, pepper, seeds."""
    return Effect(
        ["particle_grain.png"],
        list(colors),
        rate=110,
        x=(0, 12),
        size=(size, size * 0.3),
        tilt=ANY_WAY,
        spin=(0, 300),
        fade_out=0.15,
        **_poured(fall, drift, gravity=800, scatter=30),
    )


def falling_pieces(pictures, fall=150, drift=-20, size=30, width=40):
    """Chopped food that tumbles from a dish, over a `width` of its rim. `size` is the width of a piece's picture."""
    return Effect(
        list(pictures),
        rate=22,
        x=(0, width / 2),
        size=(size, size * 0.18),
        tilt=ANY_WAY,
        spin=(0, 260),
        fade_in=0.08,
        fade_out=0.12,
        **_poured(fall, drift, gravity=700, scatter=22),
    )


def steam(color=GLOSS, width=160, rise=190, rate=9, size=70, opacity=0.85):
    """Puffs and curls that rise from a surface, swell and fade."""
    life = 2.2
    return Effect(
        ["particle_puff.png", "particle_curl.png"],
        [f"{color}{round(opacity * 255):02x}"],
        rate=rate,
        life=(life, 0.4),
        x=(0, width / 2),
        y=(size * 0.2, width * 0.08),
        angle=(UP, 10),
        speed=(rise / life, rise / life * 0.2),
        gravity_x=6,
        size=(size, size * 0.2),
        growth=1.8,
        tilt=(0, 12),
        spin=(0, 10),
        fade_in=0.2,
        fade_out=0.65,
    )


def bubbles(colors=(GLOSS,), width=170, depth=50, size=14, rate=30):
    """Bubbles that swell and burst on a surface that is seen `width` across and `depth` from front to back."""
    return Effect(
        ["particle_bubble.png"],
        list(colors),
        rate=rate,
        life=(0.55, 0.2),
        x=(0, width / 2),
        y=(0, depth / 2),
        angle=(UP, 20),
        speed=(16, 10),
        size=(size, size * 0.4),
        growth=1.9,
        fade_in=0.2,
        fade_out=0.15,
    )


def star_burst(pictures=STARS, count=30, reach=190, size=40, life=1.0):
    """Stars that fly out all at once, slow down within about `reach`, sink and fade."""
    drag = 3.6 / life
    return Effect(
        list(pictures),
        burst=count,
        duration=0,
        life=(life, life * 0.25),
        angle=ANY_WAY,
        speed=(reach * drag * 0.7, reach * drag * 0.4),
        gravity_y=-200,
        drag=drag,
        size=(size, size * 0.35),
        growth=0.65,
        tilt=ANY_WAY,
        spin=(0, 240),
        fade_out=0.3,
    )
