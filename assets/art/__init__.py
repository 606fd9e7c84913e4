"""Every picture of the game, as Python that writes SVG.

Layout
    kit/       palette, shapes, paint, vessels, buttons and guides: what every picture is made of
    shared/    things that several dishes or screens show: ingredients, the kitchen, the panda, the panel
    tooling/   finds the pictures, renders them and makes contact sheets
    the rest   one module or package for each dish and screen; each is found without being listed anywhere

Coordinates
    Design units, origin at the centre of the canvas, x to the right and y DOWN; angles are clockwise degrees.
    The game counts y up: `art.kit.canvas` converts its points.

A picture
    @picture("plum.png", (80, 90))
    def plum():
        '''A ripe plum on the counter.'''
        return group(shadow(4, 30, 30, 9), solid(circle(0, 0, 32), PURPLE), gloss_arc(0, 0, 22, 22))

    A drawing function returns a fragment of SVG (a string) around its own origin, so any other drawing can `place` it.

Commands, run from assets/
    python3 -m art --out DIR --pixels-per-unit 2     renders what has changed
    python3 -m art --sheet FILE 'noddles_*' ...      a contact sheet of the pictures that match
"""
