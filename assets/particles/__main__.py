"""Writes the game's particle effects as plist files."""

import argparse
from pathlib import Path

from particles.kit.effect import EFFECTS
from pipeline import prune, write_whole


def main():
    """Makes the plist files of the folder named on the command line exactly the effects that are defined."""
    parser = argparse.ArgumentParser(prog="python3 -m particles", description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the asset folder")
    folder = parser.parse_args().out
    plists = {name: effect.plist() for name, effect in EFFECTS.collect("particles")}
    for name in prune(folder, ".plist", plists):
        write_whole(folder / name, plists[name])


if __name__ == "__main__":
    main()
