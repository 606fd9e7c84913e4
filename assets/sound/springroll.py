"""The sounds of wrapping a spring roll."""

from sound import kit


@kit.sound("gel", level=-2)
def gel():
    """A dollop of batter slips off the spoon, and plops on the counter."""
    return kit.mix(
        0.6 * kit.squelch(0.2, 620), kit.after(0.1, kit.bubble(330, 0.12)), 0.5 * kit.after(0.16, kit.thud(190))
    )


@kit.sound("drag", seconds=1.41, level=-5)
def drag(seconds):
    """A finger smears batter in two long, wet strokes."""
    stroke = seconds / 2
    smears = [
        kit.mix(0.4 * kit.whoosh(stroke, 700, 2.5 * pitch, 800), kit.squelch(stroke, pitch)) for pitch in (600, 500)
    ]
    return kit.series(stroke, smears)


@kit.sound("puzzlePut", level=-2)
def puzzle_put():
    """The filling lands softly, in the right place."""
    return kit.mix(kit.thud(210), 0.4 * kit.squelch(0.14, 700), 0.45 * kit.after(0.04, kit.mallet(kit.note("G5"), 0.3)))


@kit.sound("fold_t_shirt_1", level=-2)
def fold():
    """Thin pastry rustles over, and is patted down."""
    rustle = kit.crackle(0.22, 160, 1800, 6000) * kit.swell(0.22)
    return kit.mix(kit.whoosh(0.24, 900, 2600, 1400), 0.4 * rustle, 0.6 * kit.after(0.19, kit.thud(240, 0.12)))
