"""Stirring, frying, cutting, the machines, and things being put down."""

from sound import kit


# The momos play it once only, and cook for up to 13.5 s.
@kit.sound("Frying_Food", seconds=13.5, loop=True, level=-3)
def frying(seconds):
    """A sizzle over rolling bubbles: it serves for deep oil and for boiling water."""
    return kit.mix(kit.sizzle(seconds), 0.2 * kit.bubbles(seconds, 40, 250, 1100))


@kit.sound("fry_donut", seconds=3.11, level=-2)
def stir_frying(seconds):
    """A sizzle that flares each time the spatula scrapes through the wok."""
    strokes = 5
    scrapes = [kit.mix(kit.whoosh(0.35, 900, 1700), 0.6 * kit.clink(kit.uniform(900, 1100))) for _ in range(strokes)]
    flares = kit.fade(kit.sizzle(seconds) * kit.pulse(seconds, strokes, 0.5), 0.04, 0.15)
    return kit.mix(flares, 0.28 * kit.series(seconds / strokes, scrapes))


@kit.sound("pour_dough", seconds=2.21, level=-2)
def dough_stirring(seconds):
    """Slow, sticky turns of a spoon."""
    turns = [kit.mix(kit.squelch(0.42, kit.uniform(380, 520)), 0.3 * kit.thud(150)) for _ in range(5)]
    return kit.series(seconds / len(turns), turns)


@kit.sound("yogurt", seconds=1.56, level=-2)
def whisking(seconds):
    """Quick, wet strokes that graze the bowl."""
    strokes = [
        kit.mix(kit.squelch(0.24, kit.uniform(700, 950)), 0.15 * kit.after(0.1, kit.clink(2100, 0.12)))
        for _ in range(6)
    ]
    return kit.series(seconds / len(strokes), strokes)


@kit.sound("mixer", seconds=6.69, level=-3)
def crank(seconds):
    """A hand-turned machine: a ratchet over whirring gears that labour once a turn."""
    turns, teeth = 9, 10
    effort = kit.pulse(seconds, turns, 0.5)
    gears = kit.tone(95 + 30 * effort, (0.5, 1, 0.7, 0.5, 0.35, 0.25, 0.15)) * kit.wobble(seconds, 40, 0.4)
    rollers = kit.noise(seconds, 300, 1600)
    clacks = [kit.uniform(0.6, 1) * kit.knock(pitch, 0.05) for pitch in (880, 720) * (turns * teeth // 2)]
    hum = kit.fade((0.06 * gears + 0.16 * rollers) * effort, 0.05, 0.08)
    return kit.mix(hum, kit.series(seconds / len(clacks), clacks))


@kit.sound("machine_noodles_out")
def machine_output():
    """Dough squeezes through the rollers and pops free."""
    squeeze = 0.4
    stretch = kit.tone(kit.curve(squeeze, 240, 300, 520), (1, 0.4, 0.2)) * kit.swell(squeeze, 0.7)
    return kit.mix(kit.squelch(squeeze, 700), 0.25 * stretch, kit.after(squeeze, kit.bubble(480, 0.13, rise=2.5)))


@kit.sound("jumping", seconds=0.5, level=-1)
def dough_jump(seconds):
    """A fat spring."""
    return kit.boing(180, 460, seconds)


@kit.sound("put sound", level=-2)
def put_down():
    """Food lands with a plop, and a small bounce."""
    return kit.mix(kit.thud(210, 0.2), 0.5 * kit.knock(480), 0.3 * kit.after(0.11, kit.thud(270, 0.12)))


@kit.sound("piecePlaced", level=-2)
def spoon_on_dish():
    """A full spoon touches china."""
    return kit.mix(kit.thud(240, 0.14), 0.6 * kit.clink(kit.note("G6"), 0.35))


@kit.sound("knife_cut", level=-1)
def knife_cut():
    """The blade slices through, and meets the board."""
    board = kit.mix(kit.thud(170, 0.16), 0.9 * kit.knock(430, 0.12))
    return kit.mix(0.9 * kit.crunch(0.12, 1800, 7000), kit.after(0.07, board))


@kit.sound("oven_turn_on", level=-2)
def appliance_switch():
    """A switch snaps over, and the appliance beeps."""
    snap = kit.series(0.045, [kit.knock(1300, 0.04), kit.mix(kit.knock(750, 0.06), 0.6 * kit.click())])
    beep = kit.fade(kit.tone(kit.curve(0.18, kit.note("C6")), (1, 0, 0.1)), 0.008, 0.06)
    return kit.mix(snap, 0.2 * kit.after(0.14, beep))
