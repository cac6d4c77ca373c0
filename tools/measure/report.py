#!/usr/bin/env python3
"""Measures how fast the game is and prints a table against its goals. Exits with 1 if one is missed."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import real_window

ROOT = Path(__file__).resolve().parents[2]
FEWEST_SAMPLES = 3  # a screen seen less often than this has no median worth the name


def play(build, subject):
    """What the frames of each place cost, and the run's peak memory in MiB."""
    process = subprocess.Popen([build / "measure", subject], stdout=subprocess.PIPE, env=real_window.QUIET)
    places = [json.loads(line) for line in process.stdout]
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"measure {subject} failed")
    return places, usage.ru_maxrss / 1024


def bare_gl_milliseconds(build):
    command = [build / "benchmarks", "--benchmark_filter=BareGl/layers:3", "--benchmark_repetitions=3", "--benchmark_format=json"]
    runs = json.loads(subprocess.run(command, check=True, capture_output=True).stdout)["benchmarks"]
    return next(run["real_time"] for run in runs if run.get("aggregate_name") == "median")


def most(places, figure):
    return max(places, key=lambda place: place[figure])


def show(places):
    for place in sorted(places, key=lambda place: -place["median"]):
        print("{place:45} {frames:6} frames, ms: median {median:6.3f}, p99 {p99:6.3f}, worst {worst:6.3f}".format(**place), file=sys.stderr)


def window_rows(options):
    with tempfile.TemporaryDirectory() as scratch:
        launch, hidden = real_window.measure(options.build / "cinderline", Path(scratch))
    yield "launch to the lobby, real window, warm caches", "1 s", f"{launch:.2f} s", launch <= 1
    yield "a minimised window", "1% of a core", f"{hidden:.1%}", hidden <= 0.01


def logic_rows(options):
    places, _ = play(options.build, "logic")
    if options.detail:
        show(places)
    levels = [place for place in places if place["place"].startswith("level")]
    for figure, goal in ("median", 0.25), ("p99", 1):
        level = most(levels, figure)
        yield (f"logic in the busiest of {len(levels)} levels, {figure}", f"{goal} ms",
               f"{level[figure]:.2f} ms ({level['place']})", level[figure] <= goal)
    worst = most([place for place in places if "level" in place["place"] or "garage" in place["place"]], "worst")
    yield "logic in the worst frame of a raid", "16 ms", f"{worst['worst']:.1f} ms ({worst['place']})", worst["worst"] <= 16


def drawing_rows(options):
    before = bare_gl_milliseconds(options.build)
    screens, memory = play(options.build, "drawing")
    bare = (before + bare_gl_milliseconds(options.build)) / 2
    if options.detail:
        show(screens)
    calls = most(screens, "drawCalls")
    yield "draw calls on any screen", "30", f"{calls['drawCalls']} ({calls['place']})", calls["drawCalls"] <= 30
    slowest = most([screen for screen in screens if screen["frames"] >= FEWEST_SAMPLES], "median")
    ratio = slowest["median"] / bare
    yield ("drawing the slowest screen at 720 x 1280, median", f"2 x bare GL ({bare:.1f} ms)",
           f"{ratio:.2f} x ({slowest['place']})", ratio <= 2)
    yield "peak memory through those raids, drawn off screen", "200 MiB", f"{memory:.0f} MiB", memory <= 200


def seconds_for(*command, **options):
    start = time.monotonic()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, **options)
    return time.monotonic() - start


def build_rows(_options):
    with tempfile.TemporaryDirectory() as folder:
        uncached = dict(os.environ, CCACHE_DISABLE="1")
        build = seconds_for("cmake", "--preset", "release", "-B", folder, cwd=ROOT, env=uncached)
        build += seconds_for("cmake", "--build", folder, env=uncached)
        tests = seconds_for("ctest", "--test-dir", folder, "-j", str(os.cpu_count()))
    yield f"a clean build on {os.cpu_count()} cores", "300 s", f"{build:.0f} s", build <= 300
    yield "the tests, once built", "60 s", f"{tests:.0f} s", tests <= 60


def main():
    parts = {"window": window_rows, "logic": logic_rows, "drawing": drawing_rows, "build": build_rows}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the folder of the binaries")
    parser.add_argument("--only", nargs="+", choices=parts, default=list(parts))
    parser.add_argument("--detail", action="store_true", help="also list every level and screen, on standard error")
    options = parser.parse_args()

    print("| | goal | measured | met |\n|---|---|---|---|", flush=True)
    all_met = True
    for part in options.only:
        for subject, goal, measured, met in parts[part](options):
            print(f"| {subject} | {goal} | {measured} | {'yes' if met else 'NO'} |", flush=True)
            all_met &= met
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
