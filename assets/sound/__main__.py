"""The command line of the sound build."""

import argparse
from pathlib import Path

from sound.build import build, find_sounds


def main():
    """Brings the folder named on the command line up to date."""
    parser = argparse.ArgumentParser(prog="sound", description="Synthesises the game's sounds as MP3 files.")
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the asset folder")
    made = build(find_sounds(), parser.parse_args().out.resolve())
    if made:
        print(f"Synthesised {len(made)} sounds")


if __name__ == "__main__":
    main()
