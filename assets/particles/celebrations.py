"""Stars, sparkles and confetti: the rewards, and the decoration of the screens."""

from art.kit.canvas import SCREEN
from particles.kit import DOWN, SPARKLES, STARS, UP, Effect, define, star_burst

CONFETTI = [f"particle_confetti_{color}.png" for color in ("red", "green", "blue")]
HALF_WIDTH, HALF_HEIGHT = (length / 2 for length in SCREEN)

define("birthdaySuccesTool.plist", star_burst(STARS + SPARKLES, count=38, reach=210, size=46, life=1.1))
define("effect_shengji_star01.plist", star_burst(SPARKLES, count=30, reach=260, size=50), rate=50, duration=0.4)
define("comp_star.plist", star_burst(STARS, count=34, size=42, life=0.8), angle=(UP, 60), speed=(950, 450))

# Around the next-level button, once a second.
define("8.plist", star_burst(SPARKLES, count=14, size=30, life=0.8), speed=(430, 80), gravity_y=0)

# From the top edge of the screen, when a dish is finished.
define(
    "rainingSparkles.plist",
    Effect(
        STARS + CONFETTI * 2,
        rate=38,
        duration=5,
        life=(3.2, 0.5),
        x=(0, HALF_WIDTH),
        y=30,
        angle=(DOWN, 20),
        speed=(190, 80),
        gravity_y=-35,
        size=(36, 12),
        tilt=(0, 180),
        spin=(0, 220),
        fade_out=0.2,
    ),
)


def twinkling(pictures, rate, size):
    """Lights that come and go all over the screen, for an emitter at its centre."""
    return Effect(
        pictures,
        burst=rate,
        rate=rate,
        life=(2.2, 0.8),
        x=(0, HALF_WIDTH),
        y=(0, HALF_HEIGHT),
        size=(size, size * 0.4),
        tilt=(0, 25),
        spin=(0, 40),
        fade_in=0.3,
        fade_out=0.45,
    )


define("FullScreenPar_3.plist", twinkling(SPARKLES, rate=16, size=38), angle=(UP, 25), speed=(28, 14))
define("effect_juqing01_star01.plist", twinkling(STARS, rate=12, size=22), growth=2)
