#!/usr/bin/env python3
"""Measures how fast the game is and prints a table against its goals. Exits with 1 if one is missed."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import late_launch
import real_window

ROOT = Path(__file__).resolve().parents[2]
FEWEST_SAMPLES = 3  # a screen seen less often than this has no median worth the name
FRAME_GOAL = 4  # ms of logic in any frame of a raid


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
        line = "{place:45} {frames:6} frames, ms: median {median:6.3f}, p99 {p99:6.3f}, worst {worst:6.3f}".format(**place)
        if "screensDrawn" in place:
            line += ", screens drawn {screensDrawn:5.2f}".format(**place)
        print(line, file=sys.stderr)


def spread(values, form):
    """The median of a figure over the tours, and the least and most of it."""
    return f"{form.format(statistics.median(values))} (tours {form.format(min(values))} to {form.format(max(values))})"


def window_rows(options):
    with tempfile.TemporaryDirectory() as scratch:
        launch, hidden = real_window.measure(options.build / "cinderline", Path(scratch))
    yield "launch to the lobby, real window, warm caches", "1 s", f"{launch:.2f} s", launch <= 1
    yield "a minimised window", "1% of a core", f"{hidden:.1%}", hidden <= 0.01


def late_save_rows(options):
    with tempfile.TemporaryDirectory() as scratch:
        new, late, load = late_launch.measure(options.build / "cinderline", Path(scratch))
    new_median, late_median, ratio, least, most_ratio = late_launch.summary(new, late)
    yield ("launch to a usable start, a late-campaign save against a new one, real window", "the same (1.1 x)",
           f"{late_median:.2f} s against {new_median:.2f} s: {ratio:.2f} x (pairs {least:.2f} x to {most_ratio:.2f} x),"
           f" load {load:.1f}", ratio <= 1.1)


def logic_rows(options):
    places, _ = play(options.build, "logic")
    if options.detail:
        show(places)
    levels = [place for place in places if place["place"].startswith("level")]
    for figure, goal in ("median", 0.25), ("p99", 1):
        level = most(levels, figure)
        yield (f"logic in the busiest of {len(levels)} levels, {figure}, undrawn frames", f"{goal} ms",
               f"{level[figure]:.2f} ms ({level['place']})", level[figure] <= goal)
    worst = most([place for place in places if is_in_raid(place)], "worst")
    yield ("logic in the worst frame of a raid, undrawn frames", f"{FRAME_GOAL} ms",
           f"{worst['worst']:.1f} ms ({worst['place']})", worst["worst"] <= FRAME_GOAL)


def is_in_raid(moment):
    """A raid runs from the lobby's tap that opens the garage to the frame that is back in the lobby: a moment that
    begins or ends in the garage or a level is the raid's."""
    return "level" in moment["place"] or "garage" in moment["place"]


def raid_rows(options):
    """Every frame of a tour is drawn, as in the game's window, so that the logic meets the caches that drawing left.
    The wall clock is what counts on an idle machine; the processor time of the game's thread leaves out the time that
    a busy machine took away from it."""
    moments, _ = play(options.build, "raid")
    if options.detail:
        for moment in sorted(moments, key=lambda moment: -moment["cpuWorst"]):
            print("{place:60} {frames:6} frames, ms: median {median:6.3f}, worst {worst:6.3f}, processor {cpuWorst:6.3f}"
                  " at frame {cpuWorstFrame}: {said}".format(**moment, said=" | ".join(moment["cpuWorstSaid"])),
                  file=sys.stderr)
    raid = [moment for moment in moments if is_in_raid(moment)]
    rest = [moment for moment in moments if not is_in_raid(moment)]
    for figure, how in ("worst", "drawn frames"), ("cpuWorst", "drawn frames, processor time"):
        worst = most(raid, figure)
        yield (f"logic in the worst frame of a raid, {how}", f"{FRAME_GOAL} ms",
               f"{worst[figure]:.1f} ms ({worst['place']})", worst[figure] <= FRAME_GOAL)
    worst, busiest = most(rest, "worst"), most(rest, "cpuWorst")
    yield ("logic in the worst frame of launch and the lobby, drawn frames", "-",
           f"{worst['worst']:.1f} ms ({worst['place']}), processor time {busiest['cpuWorst']:.1f} ms "
           f"({busiest['place']})", None)


def is_plain_fight(screen):
    return screen["place"].startswith("level")


def drawing_rows(options):
    """Each figure is taken in every tour, and the median of the tours is what counts: one noisy screen in one tour
    decides nothing."""
    tours, bares, memories = [], [bare_gl_milliseconds(options.build)], []
    for _ in range(options.tours):
        screens, memory = play(options.build, "drawing")
        bares.append(bare_gl_milliseconds(options.build))
        tours.append({screen["place"]: screen for screen in screens})
        memories.append(memory)
        if options.detail:
            show(screens)
    bare = statistics.median(bares)

    calls = max((screen for tour in tours for screen in tour.values()), key=lambda screen: screen["drawCalls"])
    yield "draw calls on any screen", "30", f"{calls['drawCalls']} ({calls['place']})", calls["drawCalls"] <= 30

    # A screen's figure is the median of its medians in the tours that saw it often enough.
    medians = {}
    for tour in tours:
        for place, screen in tour.items():
            if screen["frames"] >= FEWEST_SAMPLES:
                medians.setdefault(place, []).append(screen["median"])
    slowest = max(medians, key=lambda place: statistics.median(medians[place]))
    ratios = [milliseconds / bare for milliseconds in medians[slowest]]
    yield (f"drawing the slowest screen at 720 x 1280, median of {len(ratios)} tours",
           f"2 x bare GL ({bare:.1f} ms)", f"{spread(ratios, '{:.2f} x')} ({slowest})", statistics.median(ratios) <= 2)

    against_fight = []
    for tour in tours:
        fights = [screen["median"] for screen in tour.values() if is_plain_fight(screen)]
        if fights and slowest in tour:
            against_fight.append(tour[slowest]["median"] / statistics.median(fights))
    if against_fight:
        yield ("the slowest screen against a plain fight's frame", "1.2 x",
               f"{spread(against_fight, '{:.2f} x')} ({slowest})", statistics.median(against_fight) <= 1.2)

    layers = {}
    for tour in tours:
        for place, screen in tour.items():
            if "screensDrawn" in screen:
                layers.setdefault(place, []).append(screen["screensDrawn"])
    deepest = max(layers, key=lambda place: statistics.median(layers[place]))
    depth = statistics.median(layers[deepest])
    yield ("pixels drawn on any screen, in screens", "2", f"{spread(layers[deepest], '{:.2f}')} ({deepest})",
           depth < 2)

    for figure in "drawnLogicMedian", "drawnLogicP99":
        busiest = []
        for tour in tours:
            levels = [screen for screen in tour.values() if is_plain_fight(screen) and figure in screen]
            busiest.append(most(levels, figure))
        values = [level[figure] for level in busiest]
        name = "median" if figure.endswith("Median") else "p99"
        yield (f"logic in the busiest level, {name}, frames after a drawn one", "-",
               f"{spread(values, '{:.2f} ms')}", None)
    yield ("peak memory through those raids, drawn off screen", "150 MiB", spread(memories, "{:.0f} MiB"),
           max(memories) <= 150)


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
    parts = {"window": window_rows, "late": late_save_rows, "logic": logic_rows, "raid": raid_rows,
             "drawing": drawing_rows, "build": build_rows}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the folder of the binaries")
    parser.add_argument("--only", nargs="+", choices=parts, default=list(parts))
    parser.add_argument("--tours", type=int, default=5, help="how many times the bot plays the drawing tour")
    parser.add_argument("--detail", action="store_true", help="also list every level and screen, on standard error")
    options = parser.parse_args()

    print("| | goal | measured | met |\n|---|---|---|---|", flush=True)
    all_met = True
    for part in options.only:
        for subject, goal, measured, met in parts[part](options):
            verdict = "" if met is None else "yes" if met else "NO"
            print(f"| {subject} | {goal} | {measured} | {verdict} |", flush=True)
            all_met &= met is not False
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
