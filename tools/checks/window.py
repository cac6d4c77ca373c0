#!/usr/bin/env python3
"""Starts the real game on the present X display, drags the first belt onto the train with the mouse, and closes it."""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1])
CELLS = {"MachineGun": (2, 3), "Cannon": (2, 1), "Toolbox": (0, 1)}
LESSON = "DragToCompartment"


def rehearse(folder):
    """The drags, in pixels, as the play driver finds them."""
    game = subprocess.Popen([BUILD / "playtest", "--data-dir", folder], text=True,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def ask(command):
        print(command, file=game.stdin, flush=True)
        return json.loads(game.stdout.readline())

    drags = []
    for kind, place in CELLS.items():
        ask("wait 3")
        look = ask("look")
        grab = next(item["grab"] for item in look["items"] if item["type"] == kind)
        x, y, width, height = next(cell["rect"] for cell in look["cells"] if (cell["row"], cell["col"]) == place)
        drags.append((*grab, x + width // 2, y + height // 2))
        ask("drag {} {} {} {}".format(*drags[-1]))
    game.communicate("quit\n")
    return drags


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=60).stdout


def drag(window, x1, y1, x2, y2):
    xdotool("mousemove", "--window", window, x1, y1, "sleep", 0.2, "mousedown", 1, "sleep", 0.2)
    for step in range(1, 6):
        xdotool("mousemove", "--window", window, x1 + (x2 - x1) * step // 5, y1 + (y2 - y1) * step // 5, "sleep", 0.05)
    xdotool("mouseup", 1, "sleep", 1.5)


def play(folder, drags):
    # The proxy keeps the game's connectivity probe on this machine.
    environment = dict(os.environ, ALSOFT_DRIVERS="null", no_proxy="", NO_PROXY="",
                       http_proxy="http://127.0.0.1:9", https_proxy="http://127.0.0.1:9")
    game = subprocess.Popen([BUILD / "cinderline", "--data-dir", folder, "--size", "720x1280"], env=environment)
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Cinderline").split()[0]
        time.sleep(6)  # the train rolls in
        for points in drags:
            drag(window, *points)
    finally:
        game.terminate()
    if game.wait(timeout=30) != 0:
        sys.exit(f"The game closed with the code {game.returncode}.")


with tempfile.TemporaryDirectory() as scratch:
    play(f"{scratch}/real", rehearse(f"{scratch}/rehearsal"))
    if LESSON not in Path(scratch, "real", "analytics.jsonl").read_text():
        sys.exit("The mouse did not put the belt's items onto the train.")
    if json.loads(Path(scratch, "real", "SaveFile.es3").read_text())["TutorialProgress"] != 1:
        sys.exit("Closing the game did not save it.")
    print("The mouse packed the train, and the game saved and closed cleanly.")
