"""Renders the game's pictures, or a contact sheet of some of them."""

import argparse
import fnmatch
import sys
from pathlib import Path

from art.tooling.render import RenderError, find_pictures, render_changed
from art.tooling.sheet import write_sheet


def parse_arguments():
    """The command line: either a folder to render into or a sheet to write."""
    parser = argparse.ArgumentParser(prog="python3 -m art", description=__doc__)
    task = parser.add_mutually_exclusive_group(required=True)
    task.add_argument("--out", type=Path, metavar="DIR", help="the folder for the PNG files")
    task.add_argument("--sheet", type=Path, metavar="FILE", help="write a contact sheet to this PNG file")
    parser.add_argument("--pixels-per-unit", type=int, default=2, help="pixels for each design unit (default: 2)")
    parser.add_argument("patterns", nargs="*", default=["*"], help="shell patterns of the names on the sheet")
    return parser.parse_args()


def main():
    """Runs the task that the command line names."""
    arguments = parse_arguments()
    pictures = find_pictures()
    if arguments.out:
        rendered = render_changed(pictures, arguments.out, arguments.pixels_per_unit)
        print(f"{len(pictures)} pictures, {len(rendered)} rendered")
        return
    chosen = [each for each in pictures if any(fnmatch.fnmatchcase(each.name, p) for p in arguments.patterns)]
    if not chosen:
        sys.exit(f"no picture matches {' '.join(arguments.patterns)}")
    write_sheet(chosen, arguments.sheet)


if __name__ == "__main__":
    try:
        main()
    except RenderError as error:
        sys.exit(str(error))
