#!/usr/bin/env python3
"""Makes an Ogg file of every tune (music/*.abc) and effect (effects.ini), and lists them in index.txt.

Only what changed is made again. Every clip is brought to its loudness, and kept below a common ceiling.
"""

import argparse
import configparser
import re
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

from incremental import digest, refresh

RATE = 44100
CEILING = -2.0  # dB below full scale; encoding overshoots a little
MUSIC_LOUDNESS = -15.0  # dB below full scale, over the whole track
# A fight's tune sits under its guns and blasts, which carry the fight.
FIGHT_MUSIC_LOUDNESS = -25.0
FIGHT_TUNES = ("battle", "battle2", "boss")
# Above -18 dB a track rises half as fast, so that it can be loud throughout and still keep under the ceiling.
TAME_PEAKS = "gain -n -1 compand 0.001,0.1 -90,-90,-18,-18,0,-9 0 -90 0.004"
MUSIC_FINISH = "highpass 45 reverb 30 50 70"
TAIL_BEATS = 8  # how long notes and reverb may ring on after the last bar
BEATS_IN_BAR = 4
TICKS_IN_BEAT = 480  # abc2midi's


class SoundError(Exception):
    pass


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise SoundError((done.stderr or done.stdout).strip())
    return done.stdout + done.stderr


class Studio:
    """The steps that clips are made by. Each answers with a new file in a scratch folder."""

    def __init__(self, folder, soundfont):
        self.folder = Path(folder)
        self.soundfont = soundfont
        self.files = 0

    def new_file(self, suffix):
        self.files += 1
        return self.folder / f"{self.files}{suffix}"

    def process(self, inputs, effects, channels=1):
        output = self.new_file(".wav")
        # -R makes noise the same in every build.
        run("sox", "-R", *inputs, "-r", RATE, "-c", channels, "-e", "float", "-b", 32, output, *effects.split())
        return output

    def mix(self, files, effects="", channels=1):
        inputs = [word for file in files for word in ("-v", 1, file)]
        return self.process(["-m", *inputs] if len(files) > 1 else inputs, effects, channels)

    def perform(self, abc):
        """The tune with its tail, and its length without that in frames, taken as a whole number of bars."""
        score, midi, audio = (self.new_file(suffix) for suffix in (".abc", ".mid", ".wav"))
        score.write_text(abc)
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi), re.MULTILINE)
        if complaints:
            raise SoundError("\n".join(complaints))
        events = run("mftext", midi)
        ticks = max(int(time) for time in re.findall(r"Time=(\d+)", events))
        beat_seconds = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
        beats = round(ticks / TICKS_IN_BEAT / BEATS_IN_BAR) * BEATS_IN_BAR

        midi.write_bytes(with_silent_track(midi.read_bytes(), ticks + TAIL_BEATS * TICKS_IN_BEAT))
        run("fluidsynth", "-niq", "-R0", "-C0", "-g", 0.25, "-r", RATE, "-O", "float",
            "-o", "synth.dynamic-sample-loading=1", "-F", audio, self.soundfont, midi)
        return audio, round(beats * beat_seconds * RATE)

    def fold(self, audio, frames, channels=1, head="", tail=""):
        """Lays what comes after `frames` over the beginning, so that the end runs into the start."""
        parts = [self.process([audio], f"trim 0 {frames}s {head}", channels),
                 self.process([audio], f"trim {frames}s {tail}", channels)]
        return self.mix(parts, "", channels)


def with_silent_track(midi, ticks):
    """FluidSynth stops at the last event, so a track that ends late lets the notes ring out."""
    wait = [ticks >> shift & 0x7F | 0x80 for shift in (21, 14, 7)] + [ticks & 0x7F]
    track = bytes(wait) + b"\xff\x2f\x00"
    (tracks,) = struct.unpack(">H", midi[10:12])
    return midi[:8] + struct.pack(">HH", 1, tracks + 1) + midi[12:] + b"MTrk" + struct.pack(">I", len(track)) + track


def measure(audio, figure, effects=""):
    report = run("sox", audio, "-n", *effects.split(), "stats", "-w", 0.1)
    return float(re.search(rf"^{figure}\s+(\S+)", report, re.MULTILINE)[1])


def encode(audio, gain, quality, output):
    gain = min(gain, CEILING - measure(audio, "Pk lev dB"))
    run("sox", "-R", audio, "-C", quality, output, "gain", f"{gain:.2f}")


@dataclass
class Tune:
    abc: str
    loudness: float = MUSIC_LOUDNESS
    streamed = True

    def make(self, studio, output):
        audio, frames = studio.perform(self.abc)
        loop = studio.fold(studio.process([audio], MUSIC_FINISH, 2), frames, 2)
        # Tamed after the fold, where the tail that rings into the start adds to its peaks.
        loop = studio.process([loop], TAME_PEAKS, 2)
        encode(loop, self.loudness - measure(loop, "RMS lev dB"), 4, output)


@dataclass
class Effect:
    loudness: str
    layers: str
    finish: str = ""
    loop: str = ""
    streamed = False

    def make(self, studio, output):
        layers = [self.make_layer(studio, line) for line in self.layers.strip().splitlines()]
        if self.loop:
            audio = studio.mix(layers, self.finish)
            frames = int(run("sox", "--i", "-s", audio)) - round(float(self.loop) * RATE)
            audio = studio.fold(audio, frames, head=f"fade q {self.loop}", tail=f"reverse fade q {self.loop} reverse")
        else:
            trim_silence = "gain -n -3 reverse silence 1 1s -60d fade h 0.01 reverse"
            audio = studio.mix(layers, f"pad 0 1 {self.finish} highpass 40 {trim_silence}")
        encode(audio, float(self.loudness) - measure(audio, "RMS Pk dB", "pad 0.5 0.5 highpass 150"), 5, output)

    @staticmethod
    def make_layer(studio, line):
        start, level, kind, rest = line.split(maxsplit=3)
        if kind == "notes":
            program, notes = rest.split(maxsplit=1)
            audio, _ = studio.perform(f"X:1\nM:none\nL:1/16\nQ:1/4=180\nK:C\n%%MIDI program {program}\n{notes}\n")
        elif kind == "hit":
            # SoX's logarithmic fade falls by 100 dB, of which only the first half is heard.
            seconds, sound = rest.split(maxsplit=1)
            whole = 2 * float(seconds)
            audio = studio.process(["-r", RATE, "-n"], f"synth {whole} {sound} fade l 0 {whole} {whole} fade h 0.001")
        elif kind == "synth":
            audio = studio.process(["-r", RATE, "-n"], f"synth {rest}")
        else:
            raise SoundError(f"'{line}': a layer is a hit, a synth or notes")
        headroom = 20  # dB, for the mix
        return studio.process([audio], f"channels 1 gain -n {float(level) - headroom} pad {start}")


def choose(text, variant):
    return re.sub(r"\{(.*?)\}", lambda choices: choices[1].split(";")[variant], text)


def read_effects(path):
    recipes = configparser.ConfigParser(interpolation=None)
    recipes.read_string(path.read_text(), str(path))
    effects = {}
    for name in recipes.sections():
        recipe = dict(recipes[name])
        try:
            variants = int(recipe.pop("variants", 1))
            for variant in range(variants):
                suffix = f"_{variant + 1}" if variants > 1 else ""
                effects[f"effects/{name}{suffix}"] = Effect(**{key: choose(recipe[key], variant) for key in recipe})
        except (IndexError, TypeError, ValueError) as error:
            raise SoundError(f"{path}: [{name}]: {error}") from error
    return effects


def build(source, output, record, soundfont):
    clips = {
        f"music/{path.stem}": Tune(
            path.read_text(), FIGHT_MUSIC_LOUDNESS if path.stem in FIGHT_TUNES else MUSIC_LOUDNESS
        )
        for path in sorted(source.glob("music/*.abc"))
    }
    clips |= read_effects(source / "effects.ini")
    method = Path(__file__).read_text()
    digests = {name: digest(method, clip) for name, clip in clips.items()}

    def make(name, ogg):
        try:
            with tempfile.TemporaryDirectory() as scratch:
                clips[name].make(Studio(scratch, soundfont), ogg)
        except (SoundError, ValueError) as error:
            raise SoundError(f"{source}/{name}: {error}") from error

    def index_line(name, ogg):
        return f"{name} {float(run('sox', '--i', '-D', ogg)):g} {clips[name].streamed:d}\n"

    refresh(output, ".ogg", record, digests, make, index_line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder of tunes and recipes")
    parser.add_argument("output", type=Path, help="the folder for the clips and their index")
    parser.add_argument("record", type=Path, help="the file that remembers what has been made")
    parser.add_argument("soundfont", type=Path, help="the General MIDI instruments")
    options = parser.parse_args()
    build(options.source, options.output, options.record, options.soundfont)


if __name__ == "__main__":
    try:
        main()
    except (SoundError, configparser.Error) as error:
        sys.exit(str(error))
