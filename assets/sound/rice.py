"""The fried rice's own sounds."""

from sound import kit


@kit.sound("Time clock", seconds=2, loop=True, level=-4)
def ticking(seconds):
    """Tick, tock: a wind-up clock."""
    beats = [kit.mix(kit.knock(pitch, 0.07), 0.3 * kit.clink(pitch * 2.5, 0.1)) for pitch in (1250, 900) * 3]
    return kit.after(0.05, kit.series(seconds / len(beats), beats))


@kit.sound("egg_crack", level=-1)
def egg_crack():
    """Three taps in time with the egg's hops; then the shell gives way, and the egg slips out."""
    hop = 0.2
    taps = [kit.mix(kit.knock(1500, 0.05), force * kit.crunch(0.06, 2000, 8000)) for force in (0.2, 0.4, 0.7)]
    opening = kit.mix(kit.crunch(0.22, 1500, 7500), 0.7 * kit.after(0.2, kit.squelch(0.3, 620)))
    return kit.mix(kit.after(hop - 0.02, kit.series(hop, taps)), kit.after(3.3 * hop, opening))
