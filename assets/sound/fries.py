"""The french fries' own sounds."""

from sound import kit


@kit.sound("Cutting Potato", seconds=1.07, level=-2)
def cutting_potato(seconds):
    """A knife rasps through raw potato, and meets the board at the end of each stroke."""
    strokes = [
        kit.mix(kit.crunch(0.17, 900, 4800), 0.6 * kit.after(0.12, kit.knock(kit.uniform(380, 460)))) for _ in range(4)
    ]
    return kit.series(seconds / len(strokes), strokes)
