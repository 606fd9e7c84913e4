"""The french fries' own effects."""

from particles.kit import SPARKLES, define, star_burst

# At the knife's tip. Each chop restarts it, so a stroke leaves a trail.
define("starsFlyingPotato.plist", star_burst(SPARKLES, count=5, reach=60, size=24, life=0.5), rate=30, duration=0.2)
