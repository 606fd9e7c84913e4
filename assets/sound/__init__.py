"""Every sound of the game, synthesised at build time: `python3 -m sound --out DIR`, run from `assets/`.

To add a sound, write a function in a module of this folder; the build finds it by itself:

    from sound import kit

    @kit.sound("lid_close")
    def lid_close():
        '''A lid drops on a pot and rings for a moment.'''
        return kit.mix(kit.thud(180), 0.3 * kit.after(0.02, kit.clink(1400)))

The build sets the loudness and smooths the ends, so only the balance between the layers matters. A module imports
nothing of this package but `kit`: its sounds are made again when it or the kit changes.
"""
