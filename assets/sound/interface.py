"""Buttons, slides and rewards. Their notes are those of the music's scale, so that they never clash with it."""

from sound import kit


@kit.sound("tap_menu", level=-2)
def pick():
    """A round pip as a tool is picked up."""
    return kit.mix(kit.bubble(520, 0.09, rise=2.2), 0.6 * kit.after(0.025, kit.mallet(kit.note("A5"), 0.2)))


@kit.sound("Button_Click", level=-2)
def panel_button():
    """A wooden button, down and up."""
    return kit.series(0.06, [kit.knock(kit.note("G5")), 0.8 * kit.mallet(kit.note("C6"), 0.22)])


@kit.sound("click_btn", level=-2)
def choice_button():
    """A tick and a rising fourth."""
    return kit.mix(0.4 * kit.click(), kit.arpeggio(kit.mallet, "E5 A5", 0.06, 0.25))


@kit.sound("button_sound")
def launch_button():
    """Three cheerful steps up."""
    return kit.arpeggio(kit.mallet, "C5 G5 C6", 0.06, 0.35)


@kit.sound("button_tap", level=-2)
def popup_button():
    """One soft tap."""
    return kit.mix(0.5 * kit.knock(kit.note("G4")), kit.mallet(kit.note("G5"), 0.25))


@kit.sound("general_button3", level=-1)
def more_games_button():
    """Two plucked notes."""
    return kit.arpeggio(kit.pluck, "D5 G5", 0.07, 0.35)


@kit.sound("chat", level=-1)
def video_button():
    """A small doorbell."""
    return kit.arpeggio(kit.chime, "E6 C6", 0.1, 0.45)


@kit.sound("toolPickUp", level=-2)
def exit_button():
    """A quick upward flick."""
    return kit.mix(0.4 * kit.whoosh(0.1, 900, 2200), kit.after(0.04, kit.pluck(kit.note("E5"), 0.25)))


@kit.sound("bubble pop", level=-2)
def bubble_pop():
    """A soap bubble bursts."""
    return kit.mix(0.4 * kit.click(2200), kit.bubble(420, 0.14, rise=4), 0.3 * kit.after(0.06, kit.bubble(1300)))


@kit.sound("Tool Entry & Exit 1", level=-4)
def slide():
    """A prop swishes in or out."""
    return kit.whoosh(0.42, 450, 1300, 1500, 800)


@kit.sound("Panel Entry", seconds=0.6, level=-2)
def panel_entry(seconds):
    """A swish, and strings brushed upwards."""
    return kit.mix(kit.whoosh(seconds, 400, 1600), 0.5 * kit.arpeggio(kit.pluck, "G4 C5 D5 E5 G5", 0.06, 0.36))


@kit.sound("Panel Exit", seconds=0.6, level=-2)
def panel_exit(seconds):
    """A swish, and strings brushed downwards."""
    return kit.mix(kit.whoosh(seconds, 1600, 400), 0.5 * kit.arpeggio(kit.pluck, "G5 E5 D5 C5 G4", 0.06, 0.36))


@kit.sound("JumpSound_1", seconds=0.44, level=-2)
def heading_hop(seconds):
    """A light spring."""
    return kit.boing(330, 700, seconds)


@kit.sound("BonusItemShow")
def level_chosen():
    """A run up the marimba, with a bell on top."""
    run = kit.arpeggio(kit.mallet, "C5 D5 E5 G5 A5", 0.05, 0.35)
    return kit.room(kit.mix(run, kit.after(0.25, kit.chime(kit.note("C6")))), 0.3)


@kit.sound("Sparkle68", seconds=0.9, level=-2)
def sparkle(seconds):
    """A shower of tiny bells."""
    return kit.room(kit.mix(0.6 * kit.chime(kit.note("C7"), seconds), kit.twinkles(seconds * 0.7, rate=30)))


@kit.sound("particle 1", level=-2)
def success():
    """Rising chimes, high enough to leave room for the praise that is spoken over them."""
    return kit.room(kit.mix(kit.arpeggio(kit.chime, "C6 E6 G6 C7", 0.07), 0.4 * kit.after(0.25, kit.twinkles(0.6))))


@kit.sound("ending particle", level=3)
def dish_finished():
    """A fanfare that lands on a full chord, and stars raining down."""
    step = 0.13
    call = kit.arpeggio(kit.mallet, "G4 C5 E5 G5 E5 G5 A5", step)
    chord = kit.mix(
        0.6 * kit.arpeggio(kit.pluck, "C4 G4 C5 E5 G5", 0.02, 2),
        0.7 * kit.arpeggio(kit.chime, "C6 E6", 0.03, 2.2),
        0.7 * kit.bass(kit.note("C3"), 2),
        0.4 * kit.twinkles(2.2),
    )
    return kit.room(kit.mix(call, 0.6 * kit.after(8 * step, chord)), 0.8)
