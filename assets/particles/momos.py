"""The momos' own effects: the oil from the cruet, and the glitter of a fold."""

from particles.kit import OIL_STREAM, SPARKLES, define, star_burst, stream

define("ManchauSoup_OilPar.plist", stream(OIL_STREAM, fall=92, drift=-26, width=15))
define("success.plist", star_burst(SPARKLES, count=22, reach=120, size=34, life=0.7))
