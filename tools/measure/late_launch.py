"""Launch to a usable Start in the real window, with a late-campaign save against a new player's, in turn.

The late save beside this file was made by the careful bot, `build/campaign --play-into DIR --raids 22`: three chapters
won and six levels of the fourth, a dozen cards, six equipped, chests opened, and its energy spent on the last raid.
Its clock stands in January 2026, so by the time it is launched the energy, the idle pack, the free chest and the day
have all run out while the game was closed, as they have for a player who comes back the next day.
"""

import mmap
import os
import shutil
import statistics
import subprocess
import time
from pathlib import Path

import real_window

LATE_SAVE = Path(__file__).with_name("late_campaign") / "SaveFile.es3"
NEW_SAVE = '{"Init": true, "TutorialProgress": -1}'
PAIRS = 7


def start_is_usable(screen):
    """The start button is green only when it can be tapped: it is grey while it cannot, and a popup dims it."""
    x, y = real_window.START_BUTTON
    width, height = real_window.WIDTH, real_window.HEIGHT
    offset = len(screen) - 4 * (width * (height - y) - x)  # the pixels end the file
    blue, green, red = screen[offset:offset + 3]
    return green > 150 and green > red + 40 and green > blue + 60


def seconds_to_start(game, folder, save, screen, environment):
    """From launch to a usable start button, with a fresh copy of `save` in `folder`."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    (folder / "SaveFile.es3").write_text(save)
    real_window.wait_until(lambda: not start_is_usable(screen), "an empty display")
    start = time.monotonic()
    size = f"{real_window.WIDTH}x{real_window.HEIGHT}"
    with real_window.running([game, "--data-dir", folder, "--size", size], env=environment):
        real_window.wait_until(lambda: start_is_usable(screen), "a usable start button")
        return time.monotonic() - start


def measure(game, scratch, pairs=PAIRS):
    """The seconds of each launch with the new save and with the late one, taken in turn, and the load average of
    the last minute at the end. The first pair only warms the caches."""
    late_save = LATE_SAVE.read_text()
    width, height = real_window.WIDTH, real_window.HEIGHT
    server = ["Xvfb", "-displayfd", "1", "-fbdir", scratch, "-screen", "0", f"{width}x{height}x24", "-noreset"]
    with real_window.running(server, stdout=subprocess.PIPE, text=True) as display:
        environment = dict(real_window.QUIET, DISPLAY=f":{display.stdout.readline().strip()}")
        with open(scratch / "Xvfb_screen0", "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        new, late = [], []
        for _ in range(pairs + 1):
            new.append(seconds_to_start(game, scratch / "data", NEW_SAVE, screen, environment))
            late.append(seconds_to_start(game, scratch / "data", late_save, screen, environment))
    return new[1:], late[1:], os.getloadavg()[0]


def summary(new, late):
    """The medians, and the median of the ratios pair by pair, which holds when the machine's speed drifts."""
    ratios = [later / newer for newer, later in zip(new, late)]
    return statistics.median(new), statistics.median(late), statistics.median(ratios), min(ratios), max(ratios)
