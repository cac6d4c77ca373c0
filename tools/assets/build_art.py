#!/usr/bin/env python3
"""Rasterises the SVG sheets into one PNG a sprite, and lists the sprites in index.txt.

Only what changed is drawn again. The game reads the index at start, and a PNG when it first draws that sprite.
"""

import argparse
import sys
from pathlib import Path

from incremental import digest, refresh
from sheets import SheetError, read_sheet

LONGEST_SIDE = 2400  # texels; anything larger would crowd the rest out of the game's atlas
# How the pictures are written after rasterising: a change here draws them all again.
ENCODING = "rows unfiltered, deflate 9"


def check(sprite):
    width, height = sprite.box[2:]
    left, top, right, bottom = sprite.border
    if any(letter.isspace() for letter in sprite.name):
        raise SheetError(f"'{sprite.name}': a sprite's name has no spaces")
    if width <= 0 or height <= 0 or sprite.density <= 0:
        raise SheetError(f"{sprite.name}: its viewBox and data-density must give it a size")
    if max(width, height) * sprite.density > LONGEST_SIDE:
        raise SheetError(f"{sprite.name}: over {LONGEST_SIDE} texels long; tile it or lower its data-density")
    if min(sprite.border) < 0 or left + right > width or top + bottom > height:
        raise SheetError(f"{sprite.name}: its data-border does not fit inside it")


def read_sprites(art_root):
    sprites = {}
    for sheet in sorted(art_root.rglob("*.svg")):
        for sprite in read_sheet(sheet, art_root):
            check(sprite)
            if sprites.setdefault(sprite.name, sprite) is not sprite:
                raise SheetError(f"{sheet}: two sprites are named {sprite.name}")
    return sprites


def index_line(sprite):
    return " ".join([sprite.name, *(f"{number:g}" for number in (*sprite.box, *sprite.border, sprite.density))]) + "\n"


def build(art_root, output, record, repack):
    sprites = read_sprites(art_root)
    digests = {name: digest(sprite.svg, sprite.density, ENCODING) for name, sprite in sprites.items()}
    refresh(output, ".png", record, digests,
            make=lambda name, png: sprites[name].rasterise(png, sprites[name].density, repack),
            index_line=lambda name, _: index_line(sprites[name]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art", type=Path, help="the folder of sheets")
    parser.add_argument("output", type=Path, help="the folder for the pictures and their index")
    parser.add_argument("record", type=Path, help="the file that remembers what has been drawn")
    parser.add_argument("repack", type=Path, help="the program that writes each picture again, for reading fast")
    options = parser.parse_args()
    build(options.art, options.output, options.record, options.repack)


if __name__ == "__main__":
    try:
        main()
    except SheetError as error:
        sys.exit(str(error))
