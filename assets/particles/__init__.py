"""Every particle effect of the game, as plist files: `python3 -m particles --out DIR`, run from `assets/`.

To add an effect, define it in a module of this folder; the build finds it by itself:

    from particles.kit import OIL_STREAM, define, falling_pieces, stream

    define("oil_pour.plist", stream(OIL_STREAM, fall=130, drift=-20))
    define("pea_pour.plist", falling_pieces(["particle_pea.png"], fall=150, size=24), rate=30)

`kit/vocabulary.py` has the kinds of effect, and `kit/effect.py` the fields that `define` can change afterwards. The
pictures are drawn like any other; the general ones are in `art/particles.py`.
"""
