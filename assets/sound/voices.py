"""Everything that is spoken."""

from functools import partial

from sound import kit

VOICE_LEVEL = 4
CHEERING_PITCH = 260

CHEERS = {
    "amzing": "Amazing!",
    "GOOD_JOB": "Good job!",
    "owsome": "Awesome!",
    "Well_Done": "Well done!",
    "perfect": "Perfect!",
    "wokfeastrecipe": "Wok Feast recipe!",
}


def cheer(words):
    """Praise, higher than the prompts."""
    return kit.room(kit.voice(words, CHEERING_PITCH), 0.25, wet=0.1)


for name, words in CHEERS.items():
    kit.sound(name, level=VOICE_LEVEL)(partial(cheer, words))


@kit.sound("tap to eat", level=VOICE_LEVEL)
def tap_to_eat():
    """The prompt at the table, spoken slowly."""
    return kit.voice("Tap to eat!", pace=0.75)
