"""The background tune: pentatonic, in C, on marimba and zither over a plucked bass."""

from functools import cache

from sound import kit

BEATS_A_MINUTE = 105
EIGHTH = 30 / BEATS_A_MINUTE
BAR = 8 * EIGHTH

# A bar is its chord and eight eighths; a dash lets the last note ring on.
VERSE = (
    ("C", "E5 -  G5 -  A5 G5 E5 - "),
    ("Am", "C5 -  E5 -  D5 C5 A4 - "),
    ("F", "A4 -  C5 D5 C5 -  A4 C5"),
    ("G", "D5 -  E5 D5 G4 -  -  - "),
    ("C", "E5 -  G5 -  A5 G5 E5 G5"),
    ("Am", "A5 -  C6 -  A5 G5 E5 - "),
    ("G", "D5 -  G5 -  E5 -  D5 - "),
    ("C", "C5 -  -  -  -  -  -  - "),
)
BRIDGE = (
    ("Am", "A5 -  -  G5 E5 -  A5 - "),
    ("C", "G5 -  -  E5 C5 -  E5 G5"),
    ("F", "A5 -  C6 -  D6 C6 A5 - "),
    ("C", "G5 -  E5 G5 -  -  -  - "),
    ("Am", "A5 -  -  G5 E5 -  C5 - "),
    ("F", "C5 -  D5 C5 A5 -  -  - "),
    ("G", "G5 -  E5 -  D5 -  C5 - "),
    ("G", "D5 -  -  -  G4 A4 C5 D5"),
)
TUNE = VERSE + BRIDGE + VERSE

BASS_LINES = {
    "C": "C3 - - - G2 - C3 -",
    "Am": "A2 - - - E3 - A2 -",
    "F": "F2 - - - C3 - F2 -",
    "G": "G2 - - - D3 - G2 -",
}
BROKEN_CHORDS = {
    "C": "- G3 E4 G4 - G3 E4 G4",
    "Am": "- A3 C4 E4 - A3 C4 E4",
    "F": "- A3 C4 F4 - A3 C4 F4",
    "G": "- G3 D4 G4 - G3 D4 G4",
}

# How hard each eighth of a bar is played.
ACCENTS = (1, 0.7, 0.85, 0.7, 0.95, 0.7, 0.85, 0.7)


@cache
def key(instrument, name, seconds):
    """One note of an instrument."""
    return instrument(kit.note(name), seconds)


def play(instrument, bars, seconds):
    """Bars of eighths, each note ringing for `seconds`."""
    played = [
        [
            kit.after(eighth * EIGHTH, ACCENTS[eighth] * kit.uniform(0.9, 1) * key(instrument, name, seconds))
            for eighth, name in enumerate(bar.split())
            if name != "-"
        ]
        for bar in bars
    ]
    return kit.series(BAR, [kit.mix(*notes) for notes in played])


def high_chime(pitch, seconds):
    """A bell that doubles a note an octave up."""
    return kit.chime(2 * pitch, seconds)


def melody():
    """The marimba sings the verse, the zither answers, and bells join the marimba's return."""
    verse, bridge = ([notes for _, notes in section] for section in (VERSE, BRIDGE))
    with_bells = kit.mix(0.9 * play(kit.mallet, verse, 1.3), 0.22 * play(high_chime, verse, 1.5))
    return kit.series(len(VERSE) * BAR, [play(kit.mallet, verse, 1.3), play(kit.pluck, bridge, 1.9), with_bells])


def rhythm():
    """A shaker between the beats, and a wood block on the second and fourth."""
    half_bars = [
        kit.series(EIGHTH, [kit.shake(0.07), kit.knock(kit.note("G5")), kit.shake(0.07)]) for _ in range(2 * len(TUNE))
    ]
    return kit.after(EIGHTH, kit.series(BAR / 2, half_bars))


# The game plays the music far below full volume, so the file is as loud as it can cleanly be.
@kit.sound("bgsound", seconds=len(TUNE) * BAR, loop=True, level=5)
def background_music(_seconds):
    """The whole band."""
    chords = [chord for chord, _ in TUNE]
    strings = play(kit.pluck, [BROKEN_CHORDS[chord] for chord in chords], 1.3)
    bass = play(kit.bass, [BASS_LINES[chord] for chord in chords], 1.7)
    return kit.mix(kit.room(kit.mix(melody(), 0.36 * strings, 0.09 * rhythm()), 1.3, wet=0.3), 0.65 * bass)
