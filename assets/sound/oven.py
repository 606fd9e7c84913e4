"""The oven's door and its bell."""

from sound import kit


@kit.sound("oven_close", level=-1)
def door_shutting():
    """The door swings up, thumps against its seal and latches."""
    thump = kit.mix(kit.thud(140, 0.22), 0.7 * kit.knock(340, 0.1), 0.2 * kit.clink(820, 0.25))
    return kit.mix(0.25 * kit.whoosh(0.12, 500, 900), kit.after(0.08, thump), 0.5 * kit.after(0.16, kit.click(2200)))


@kit.sound("oven_open", level=-2)
def door_opening():
    """The latch lets go, the hinge squeaks, and hot air breathes out."""
    swing = 0.3
    squeak = kit.tone(kit.curve(swing, 620, 760, 940), (1, 0.5, 0.25)) * kit.swell(swing) * kit.wobble(swing, 50, 0.5)
    latch = kit.mix(kit.knock(700, 0.06), 0.6 * kit.click(2200))
    return kit.mix(latch, 0.25 * kit.after(0.05, squeak), 0.25 * kit.after(0.25, kit.whoosh(0.5, 1400, 700)))


@kit.sound("oven_ready")
def bell():
    """The timer's bell rings twice."""
    return kit.series(0.24, [kit.chime(kit.note("E6"), seconds) for seconds in (0.7, 1.3)])
