"""Batter in the mixing bowl, from water and flour to a smooth cream, and the whisk that beats it."""

from art.kit.canvas import picture, pictures
from art.kit.paint import FINE_LINE, LINE, bubble, clear_pool, gloss_arc, scatter, solid, speckle, stroke, tube
from art.kit.palette import CLEAR_WATER, DOUGH, RED, STEEL, WATER, WHITE, mix
from art.kit.shapes import arc, blob, path, swirl
from art.kit.svg import place
from art.shared.mixing_bowl import spoon_trail
from art.shared.mixing_tools import dipped

BATTER = DOUGH.paler(0.15)
BATTER_FRAMES = 5

WHISK_CANVAS = (130, 310)
WHISK_LEAN = 8  # Degrees. The handle is then under the finger, and the head at the probe.
# The handle ends just above the finger. Any longer, and beside the wok its top would lie under the panel's buttons.
WHISK_HANDLE_TOP = -54
WHISK_SURFACE_Y = 118  # Where the dipped whisk goes under.


@picture("soupview_bowlWater.png", (290, 170))
def water():
    """A clear pool, 276 x 112, whose middle is 24 above the canvas's."""
    ripples = stroke(arc(14, 2, 70, 26, 300, 600) + arc(14, 2, 34, 12, 120, 400), WATER.light, 3)
    bubbles = [bubble(*each) for each in ((-88, 14, 6), (-70, 26, 4), (104, -6, 5))]
    return place([clear_pool(138, 56, CLEAR_WATER, density=0.1), ripples, bubbles], -4, -24)


@picture("soupview_bowlflour.png", (250, 150))
def flour():
    """An island of flour in the water."""
    mound = "M-92 14C-70 0 -44 -18 -30 -38Q0 -72 30 -38C44 -18 70 0 92 14C100 52 -100 52 -92 14Z"
    slopes = stroke("M-14 -28q-10 20 -32 32M20 -20q8 16 26 24", WHITE.shade)
    grains = speckle(WHITE.shade, 1.8, 24, 0, 14, 70, 22)
    afloat = speckle(WHITE.base, 3, 46, 0, 18, 112, 36, seed=1)
    return place([afloat, solid(mound, WHITE, slopes, grains, depth=10, line=FINE_LINE)], 4, -4)


@pictures("soupview_bowlmixani{}.png", (310, 170), range(1, BATTER_FRAMES + 1))
def batter(frame):
    """Batter that is pale and lumpy at first. With each frame the swirl turns on and more lumps are gone."""
    lumps_left = BATTER_FRAMES - frame
    tone = mix(BATTER, WHITE, lumps_left * 0.12)
    folds = spoon_trail(swirl(0, 0, 114, 46, frame * 100), tone)
    lump = solid(blob(0, 0, 12, 8, wobble=0.2), WHITE, depth=3, line=1.5, ink=tone.shade)
    lumps = scatter(lump, lumps_left * 4, 0, 0, 116, 44, seed=frame, spin=20, scale=0.6 + lumps_left * 0.15)
    surface = blob(0, 0, 143, 62, seed=frame, wobble=lumps_left * 0.012, lobes=14)
    cream = solid(surface, tone, folds, lumps, depth=6, line=FINE_LINE, ink=tone.deep)
    return place([cream, gloss_arc(0, 2, 126, 52)], -5, -19)


@picture("soupview_sidetool.png", WHISK_CANVAS)
def whisk():
    """A balloon whisk with a red handle."""
    wires = [
        tube(
            path("M-4 6C-8 56", -bulge * 1.5, 140, 0, 140, "C", bulge * 1.5, 140, "8 56 4 6"), STEEL, 4, 2, shine=False
        )
        for bulge in (62, 38, 13)
    ]
    handle = tube("M0 -8V12", STEEL, 18), tube(f"M0 {WHISK_HANDLE_TOP}V-14", RED, 26, LINE)
    return place([wires, handle], 6, 0, WHISK_LEAN)


@picture("soupview_sidetool1.png", WHISK_CANVAS)
def dipped_whisk():
    """The whisk with its tip sunk in the bowl's contents."""
    return dipped(whisk(), -11, WHISK_SURFACE_Y, 50)
