#!/usr/bin/env python3
"""Checks that includes run one way through the rooms of src/, and that each library stays in its room."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"
ROOMS = re.findall(r"^add_room\(([\w/]+)", (SRC / "CMakeLists.txt").read_text(), re.MULTILINE)

# Each of these may be included by the .cpp files of one room, and by no header.
LIBRARY_ROOMS = {
    r"SDL|GLES|EGL/|AL/|curl/|unistd\.h|fcntl\.h|sys/": "platform",
    r"nlohmann/": "engine/content",
    r"box2d/": "engine/physics",
    r"ft2build\.h|freetype/": "engine/render",
    r"CLI/": "app",
}


def room_of(path):
    return next((room for room in ROOMS if path.startswith(room + "/")), None)


def faults_in(file):
    path = file.relative_to(SRC).as_posix()
    room = room_of(path)
    if room is None:
        yield f"{path}: lies in no room"
        return
    for quote, included in re.findall(r'^#include (["<])([^">]+)', file.read_text(), re.MULTILINE):
        if quote == '"' and room_of(included) not in ROOMS[: ROOMS.index(room) + 1]:
            yield f"{path}: {room} may not include {included}"
        for pattern, home in LIBRARY_ROOMS.items():
            if quote == "<" and re.match(pattern, included) and (room != home or file.suffix == ".h"):
                yield f"{path}: only the .cpp files of {home} may include {included}"


faults = [fault for file in sorted(SRC.rglob("*")) if file.suffix in (".h", ".cpp") for fault in faults_in(file)]
print("\n".join(faults) or f"Includes run one way through {len(ROOMS)} rooms.")
sys.exit(1 if faults else 0)
