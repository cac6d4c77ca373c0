#!/usr/bin/env python3
"""Lays the sprites of some SVG sheets out on one captioned PNG, to look at while drawing."""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

from sheets import SVG, SheetError, read_sheet

ART_ROOT = Path(__file__).resolve().parents[2] / "content" / "art"
PAGE_WIDTH = 1500
GAP = 22


def lay_out(sprites, zoom, folder):
    elements, x, y, row_height = [], GAP, GAP, 0
    for index, sprite in enumerate(sprites):
        scale = min(zoom, (PAGE_WIDTH - 2 * GAP) / sprite.box[2])
        width, height = sprite.box[2] * scale, sprite.box[3] * scale
        caption = sprite.name.rsplit("/", 1)[1]
        if x + width > PAGE_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        sprite.rasterise(folder / f"{index}.png", scale)
        elements.append(f'<image href="{index}.png" x="{x}" y="{y}" width="{width}" height="{height}"/>')
        elements.append(f'<text x="{x}" y="{y + height + 13}" font-size="11" fill="white">{caption}</text>')
        x += max(width, 6.5 * len(caption)) + GAP / 2
        row_height = max(row_height, height)
    return (
        f'<svg xmlns="{SVG}" width="{PAGE_WIDTH}" height="{y + row_height + GAP}">'
        f'<rect width="100%" height="100%" fill="#6f8296"/>{"".join(elements)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("sheets", type=Path, nargs="+")
    parser.add_argument("--zoom", type=float, default=1)
    options = parser.parse_args()
    sprites = [sprite for sheet in options.sheets for sprite in read_sheet(sheet.resolve(), ART_ROOT)]
    with tempfile.TemporaryDirectory() as folder:
        page = Path(folder) / "page.svg"
        page.write_text(lay_out(sprites, options.zoom, Path(folder)))
        subprocess.run(["rsvg-convert", "-o", options.output, page], check=True)


if __name__ == "__main__":
    try:
        main()
    except SheetError as error:
        sys.exit(str(error))
