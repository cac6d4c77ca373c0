"""Measures the real game in a window of its own on a virtual X display."""

import contextlib
import mmap
import os
import statistics
import subprocess
import time
from pathlib import Path

WIDTH, HEIGHT = 720, 1280
START_BUTTON = (230, 960)  # a point on the lobby's start button, where nothing moves
LAUNCHES = 5
PATIENCE = 30  # seconds
# No sound card is needed, and the proxy keeps the game's connectivity probe on this machine.
QUIET = dict(os.environ, ALSOFT_DRIVERS="null", no_proxy="", NO_PROXY="",
             http_proxy="http://127.0.0.1:9", https_proxy="http://127.0.0.1:9")


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, stderr=subprocess.DEVNULL, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(0.005)


def cpu_share(process, seconds=3):
    """Of one core."""
    def used():
        fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds


def measure(game, scratch):
    """The median seconds from launch to the lobby, and the share of a core that a hidden window takes."""
    (scratch / "SaveFile.es3").write_text('{"Init": true, "TutorialProgress": -1}')
    server = ["Xvfb", "-displayfd", "1", "-fbdir", scratch, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-noreset"]
    with running(server, stdout=subprocess.PIPE, text=True) as display:
        environment = dict(QUIET, DISPLAY=f":{display.stdout.readline().strip()}")
        with open(scratch / "Xvfb_screen0", "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

        def lobby_shows():
            x, y = START_BUTTON
            offset = len(screen) - 4 * (WIDTH * (HEIGHT - y) - x)  # the pixels end the file
            blue, green, red = screen[offset:offset + 3]
            return green > 150 and green > red + 40 and green > blue + 60

        launches = []
        for launch in range(LAUNCHES + 1):
            wait_until(lambda: not lobby_shows(), "an empty display")
            start = time.monotonic()
            with running([game, "--data-dir", scratch, "--size", f"{WIDTH}x{HEIGHT}"], env=environment) as process:
                wait_until(lobby_shows, "the lobby")
                launches.append(time.monotonic() - start)
                if launch == LAUNCHES:
                    # With no window manager there is no minimising; this is what it would do to the window.
                    subprocess.run(["xdotool", "search", "--name", "Cinderline", "windowunmap"], env=environment, check=True)
                    time.sleep(1)
                    hidden = cpu_share(process)
    return statistics.median(launches[1:]), hidden  # the first warms the caches
