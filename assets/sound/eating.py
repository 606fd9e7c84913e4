"""The panda at the table."""

from sound import kit


def hum(seconds, *pitches):
    """A contented "mmm" through closed lips."""
    throat = kit.tone(kit.curve(seconds, *pitches) * kit.wobble(seconds, 25, 0.015), (1, 0.5, 0.15, 0.08, 0.1, 0.04))
    return kit.fade(throat, seconds / 5, seconds / 2)


def gulp(pitch):
    """One swallow: the throat closes, and opens with a glug."""
    return kit.mix(0.5 * kit.thud(pitch * 0.7, 0.09), kit.after(0.06, kit.bubble(pitch, 0.2, rise=2.8)))


@kit.sound("eating", seconds=1.9)
def munching(seconds):
    """A crisp bite, then chewing with a full mouth, ever softer."""
    bite = kit.mix(kit.crunch(0.24), 0.4 * kit.thud(190, 0.1))
    chews = [
        kit.mix(crispness * kit.crunch(0.18, 500, 4500 * crispness), 0.1 * kit.squelch(0.18), 0.05 * hum(0.2, 300, 240))
        for crispness in (0.8, 0.7, 0.55, 0.45)
    ]
    interval = seconds / 6.5
    return kit.series(interval, [bite, *chews, 0.09 * hum(1.5 * interval, 260, 350, 330, 250)])


@kit.sound("drinkGlass", seconds=2.19)
def sipping(seconds):
    """A slurp, three swallows and a happy hum."""
    sip, sigh = 0.65, 0.5
    air = kit.whoosh(sip, 900, 1400, 2300) * kit.pulse(sip, 20, 0.75)
    slurp = kit.mix(1.1 * air, 0.35 * kit.bubbles(sip * 0.8, 50, 700, 2000))
    swallows = kit.series(0.31, [gulp(pitch) for pitch in (270, 300, 250)])
    return kit.mix(slurp, kit.after(sip, swallows), 0.22 * kit.after(seconds - sigh, hum(sigh, 270, 360, 320, 250)))
