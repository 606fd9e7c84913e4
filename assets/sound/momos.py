"""The momos' own sounds: the stove's switch, and the folding of a wrapper."""

from sound import kit


@kit.sound("switch on", level=-2)
def stove_on():
    """The button goes down, the lighter ticks, and the gas catches."""
    ticks = kit.series(0.07, [kit.click(3400)] * 3)
    return kit.mix(kit.knock(800, 0.06), 0.5 * kit.after(0.08, ticks), 0.6 * kit.after(0.26, kit.puff(0.45, 120, 900)))


@kit.sound("switch off", level=-2)
def stove_off():
    """The button springs back, and the flame goes out with a sigh."""
    snap = kit.series(0.05, [kit.knock(900, 0.05), kit.knock(520, 0.08)])
    return kit.mix(snap, 0.3 * kit.after(0.06, kit.whoosh(0.3, 900, 250)))


@kit.sound("decoration_sprinkle", level=-2)
def fold():
    """Three quick pinches of soft dough, and a twinkle."""
    pinches = kit.series(0.07, [kit.squelch(0.08, pitch) for pitch in (500, 650, 800)])
    return kit.mix(0.6 * pinches, kit.after(0.1, kit.arpeggio(kit.chime, "E6 G6 A6", 0.06, 0.4)))
