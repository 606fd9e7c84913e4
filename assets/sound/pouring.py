"""Liquids, sauces and grains on their way into a vessel."""

from sound import kit


@kit.sound("liquid_3sec", seconds=3, level=-1)
def water_pour(seconds):
    """Water from a jug. The vessel rings higher as it fills."""
    stream = kit.noise(seconds, 600, 4500) * kit.wobble(seconds, 25, 0.8)
    vessel = kit.noise(seconds, 10, 70) * kit.tone(kit.curve(seconds, 420, 900))
    gurgle = kit.mix(kit.bubbles(seconds, 45, 400, 1200), 0.45 * kit.bubbles(seconds, 130, 1100, 3200))
    return kit.fade(kit.mix(0.2 * stream, 0.35 * vessel, gurgle), 0.06, 0.7)


@kit.sound("oil  pour", seconds=3.1, loop=True, level=-2)
def oil_pour(seconds):
    """Oil glugs from a bottle, in a smooth, thin stream."""
    count = 14
    glugs = kit.series(seconds / count, [kit.bubble(kit.uniform(230, 310), 0.2, rise=2.3) for _ in range(count)])
    stream = kit.noise(seconds, 400, 2000) * kit.wobble(seconds, 16, 0.7)
    return kit.mix(glugs, 0.12 * stream, 0.35 * kit.bubbles(seconds, 35, 500, 1500))


@kit.sound("sauceapply", seconds=1.05, loop=True, level=-2)
def sauce_pour(seconds):
    """Three thick dollops."""
    dollops = [kit.mix(kit.squelch(0.3, pitch), 0.8 * kit.bubble(pitch / 2)) for pitch in (520, 620, 460)]
    return kit.series(seconds / len(dollops), dollops)


@kit.sound("sauceapply11", seconds=0.16, loop=True, level=-4)
def sauce_drop(seconds):
    """One wet drop: a dip by itself, a drizzle when it repeats."""
    return kit.mix(kit.bubble(430, seconds * 0.9, rise=2.6), 0.35 * kit.squelch(seconds * 0.6, 900))


@kit.sound("waterSplash")
def splash():
    """A plunge, spray, and drops falling back."""
    plunge = kit.mix(kit.bubble(270, 0.22, rise=2.6), 0.6 * kit.bubbles(0.2, 70, 400, 1400))
    spray = kit.noise(0.9, 700, 6000) * kit.wobble(0.9, 50, 0.7) * kit.decay(0.9, attack=0.025)
    return kit.mix(0.55 * plunge, 1.5 * spray, 0.35 * kit.after(0.18, kit.bubbles(0.35, 28, 900, 2800)))


@kit.sound("add_powder", seconds=1.04, level=-3)
def powder_pour(seconds):
    """Flour or rice slides out of a bag in a soft rush."""
    rush = kit.noise(seconds, 700, 3800) * kit.wobble(seconds, 9, 0.5)
    return kit.fade(0.5 * rush + kit.crackle(seconds, 900, 2000, 7000), 0.15, 0.3)


@kit.sound("pouring_salt", seconds=2, loop=True, level=-5)
def salt_pour(seconds):
    """A fine trickle of grains."""
    return (kit.crackle(seconds, 700, 3500, 9000) + 0.1 * kit.noise(seconds, 4000, 9000)) * kit.wobble(seconds, 6, 0.5)


@kit.sound("SaltSound 2", seconds=1.2, level=-3)
def salt_shaker(seconds):
    """Four shakes, each a strong stroke and a weaker return."""
    strokes = [stroke for _ in range(4) for stroke in (kit.shake(), 0.55 * kit.shake(low=2500, high=7000))]
    return kit.series(seconds / len(strokes), strokes)


@kit.sound("pour_fruits", seconds=3, loop=True, level=-2)
def vegetables_pour(seconds):
    """Chopped pieces tumble into a pan."""
    big = kit.scatter(seconds, 9, lambda: kit.thud(kit.uniform(170, 300), 0.1))
    small = kit.scatter(seconds, 22, lambda: kit.knock(kit.uniform(400, 1000), 0.05))
    rustle = kit.crackle(seconds, 250, 1200, 5000) * kit.wobble(seconds, 7, 0.8)
    return kit.mix(big, 0.7 * small, 0.35 * rustle)
