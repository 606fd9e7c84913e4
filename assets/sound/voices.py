"""Everything that is spoken."""

from sound import kit

VOICE_LEVEL = 4
CHEERING_PITCH = 260


def cheer(words):
    """Praise, higher than the prompts."""
    return kit.room(kit.voice(words, CHEERING_PITCH), 0.25, wet=0.1)


@kit.sound("amzing", level=VOICE_LEVEL)
def amazing():
    """One of the words of praise."""
    return cheer("Amazing!")


@kit.sound("GOOD_JOB", level=VOICE_LEVEL)
def good_job():
    """One of the words of praise."""
    return cheer("Good job!")


@kit.sound("owsome", level=VOICE_LEVEL)
def awesome():
    """One of the words of praise."""
    return cheer("Awesome!")


@kit.sound("Well_Done", level=VOICE_LEVEL)
def well_done():
    """One of the words of praise."""
    return cheer("Well done!")


@kit.sound("perfect", level=VOICE_LEVEL)
def perfect():
    """One of the words of praise."""
    return cheer("Perfect!")


@kit.sound("wokfeastrecipe", level=VOICE_LEVEL)
def title():
    """The game's name, called out."""
    return cheer("Wok Feast recipe!")


@kit.sound("tap to eat", level=VOICE_LEVEL)
def tap_to_eat():
    """The prompt at the table, spoken slowly."""
    return kit.voice("Tap to eat!", pace=0.75)
