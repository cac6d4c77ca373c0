"""The art build, run on a sheet of its own."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

BUILD_ART = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build_art.py"
REPACK = os.environ["REPACK_PNG"]
SQUARE = '<symbol id="square" viewBox="-4 -8 8 8" data-variants="a b"><path d="M-4-8h8v8h-8z"/></symbol>'


class BuildArt(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.sprites = self.root / "art", self.root / "sprites"
        self.art.mkdir()
        (self.art / "palette.css").write_text("")

    def build(self, **sheets):
        for name, symbols in sheets.items():
            (self.art / f"{name}.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{symbols}</svg>')
        command = [sys.executable, BUILD_ART, self.art, self.sprites, self.root / "record.json", REPACK]
        return subprocess.run(command, capture_output=True, text=True)

    def test_only_changed_sheets_are_drawn_again_and_dropped_sprites_go(self):
        self.build(kept=SQUARE, changed=SQUARE)
        for png in self.sprites.rglob("*.png"):
            png.write_bytes(b"old")
        self.build(changed=SQUARE.replace('"a b"', '"a"'))

        old = {f"{png.parent.name}/{png.stem}": png.read_bytes() == b"old" for png in self.sprites.rglob("*.png")}
        self.assertEqual(old, {"kept/square_a": True, "kept/square_b": True, "changed/square_a": False})
        index = (self.sprites / "index.txt").read_text().splitlines()
        self.assertEqual([line.split()[0] for line in index], sorted(old))

    def test_a_picture_is_written_with_plain_rows_and_keeps_its_pixels(self):
        half = '<symbol id="half" viewBox="0 0 4 2" data-density="1"><path fill="#c83214" d="M0 0h2v2h-2z"/></symbol>'
        self.assertEqual(self.build(sheet=half).returncode, 0)
        png = (self.sprites / "sheet" / "half.png").read_bytes()
        chunks, at = {}, 8
        while at < len(png):
            (length,), kind = struct.unpack(">I", png[at:at + 4]), png[at + 4:at + 8]
            chunks[kind] = chunks.get(kind, b"") + png[at + 8:at + 8 + length]
            at += 12 + length
        width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
        self.assertEqual((width, height, depth, colour), (4, 2, 8, 6))
        rows = zlib.decompress(chunks[b"IDAT"])
        stride = 1 + 4 * width
        self.assertEqual([rows[y * stride] for y in range(height)], [0, 0])
        self.assertEqual(rows[1:stride], bytes([200, 50, 20, 255] * 2 + [0, 0, 0, 0] * 2))

    def test_a_fault_fails_the_build_and_names_the_sheet(self):
        for symbols in (
            "<symbol",
            SQUARE + SQUARE,
            '<symbol id="boxless"/>',
            '<symbol id="huge" viewBox="0 0 9000 10"/>',
            '<symbol id="frame" viewBox="0 0 10 10" data-border="6 0 6 0"/>',
        ):
            with self.subTest(symbols):
                result = self.build(faulty=symbols)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("faulty", result.stderr)
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
