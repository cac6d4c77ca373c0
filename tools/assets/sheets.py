"""Reads the sprites out of the SVG sheets in content/art. docs/content.md describes the format."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

SVG = "http://www.w3.org/2000/svg"
DEFAULT_DENSITY = 1.5  # texels per design pixel: designed at 720 wide, sharp at 1080
ElementTree.register_namespace("", SVG)


class SheetError(Exception):
    """A fault in a sheet; the message names the file and the place."""


@dataclass(frozen=True)
class Sprite:
    name: str  # folder/sheet/symbol, plus _variant
    box: tuple  # x, y, width, height in design pixels, y down; (0, 0) is the pivot
    border: tuple  # left, top, right, bottom: what slicing leaves unstretched
    density: float
    svg: str  # a document that draws this sprite alone

    def rasterise(self, png: Path, density: float, repack: Path | None = None):
        """`repack` is the program that writes the picture again for the game; a preview needs none."""
        width, height = (max(1, round(side * density)) for side in self.box[2:])
        command = ["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png)]
        result = subprocess.run(command, input=self.svg, text=True, capture_output=True)
        if result.returncode == 0 and repack:
            result = subprocess.run([repack, png], text=True, capture_output=True)
        if result.returncode != 0:
            raise SheetError(f"{self.name}: {result.stderr.strip()}")


def _four_numbers(text, place):
    try:
        a, b, c, d = (float(word) for word in text.replace(",", " ").split())
    except ValueError:
        raise SheetError(f"{place} needs four numbers") from None
    return a, b, c, d


def read_sheet(path: Path, art_root: Path):
    """Every sprite of one sheet."""
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise SheetError(f"{path}: {error}") from None
    symbols = root.findall(f"{{{SVG}}}symbol")
    boxes = [_four_numbers(s.get("viewBox", ""), f"{path}: viewBox of '{s.get('id')}'") for s in symbols]
    # As plain groups, symbols can <use> each other about their pivots, unclipped and unscaled.
    for symbol in symbols:
        symbol.tag = f"{{{SVG}}}g"
    definitions = "".join(ElementTree.tostring(child, encoding="unicode") for child in root)
    palette = (art_root / "palette.css").read_text()
    prefix = path.relative_to(art_root).with_suffix("").as_posix()

    sprites = []
    for symbol, box in zip(symbols, boxes):
        symbol_id = symbol.get("id")
        border = _four_numbers(symbol.get("data-border", "0 0 0 0"), f"{path}: data-border of '{symbol_id}'")
        density = float(symbol.get("data-density", root.get("data-density", DEFAULT_DENSITY)))
        for variant in symbol.get("data-variants", "").split() or [""]:
            svg = (
                f'<svg xmlns="{SVG}" class="v-{variant}" viewBox="{" ".join(map(str, box))}" '
                f'preserveAspectRatio="none"><style>{palette}</style><defs>{definitions}</defs>'
                f'<use href="#{symbol_id}"/></svg>'
            )
            name = f"{prefix}/{symbol_id}" + (f"_{variant}" if variant else "")
            sprites.append(Sprite(name, box, border, density, svg))
    return sprites
