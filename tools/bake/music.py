#!/usr/bin/env python3
"""Renders each tune of an ABC score as one layer of the music: equally long Ogg Vorbis files that loop without a seam."""

import argparse
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

RATE = 44100
# Vorbis at quality 6 (about 190 kbit/s for this music) keeps a player from telling it from the 16-bit master, at an
# eighth of its size. The encoder writes the exact length in its last page, and the decoder drops its own padding.
VORBIS_QUALITY = 6
BEATS_PER_BAR = 4
ROOM = ["synth.reverb.room-size=0.55", "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7"]
# FluidSynth stops at the last event, so a late one that does nothing lets the final notes ring out.
RING_OUT = "Z2|\n%%MIDI control 64 0\nZ|\n"


@dataclass
class Layer:
    name: str
    abc: str
    level: float
    frames: int


def count_bars(voice):
    return sum(line.count("|") for line in voice.splitlines() if not line.startswith("%"))


def read_score(path):
    layers = []
    for tune in re.findall(r"^X:.*\n(?:.+\n)+", path.read_text(encoding="utf-8"), re.M):
        name, level, tempo = (re.search(rf"^{key}(\S+)", tune, re.M)[1] for key in ("T:", "N:level ", "Q:1/4="))
        bars = {count_bars(voice) for voice in tune.split("\nV:")[1:]}
        if len(bars) != 1:
            sys.exit(f"{path}: the voices of {name} differ in length: {sorted(bars)} bars")
        layers.append(Layer(name, tune, float(level), round(bars.pop() * BEATS_PER_BAR * 60 / int(tempo) * RATE)))
    if len({layer.frames for layer in layers}) != 1:
        sys.exit(f"{path}: the layers differ in length")
    return layers


def run(*command):
    """Returns what the tool printed. A wrong bar or a clipped sample is only a warning to these tools; not to us."""
    result = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0 or re.search(r"Error|Warning in line|clipped", result.stdout):
        sys.exit(f"{command[0]}: {result.stdout}")
    return result.stdout


def bake(layer, soundfont, folder):
    with tempfile.TemporaryDirectory() as scratch:
        abc, midi, dry, take, tail, loop = (
            Path(scratch, name) for name in ("tune.abc", "tune.mid", "dry.wav", "take.sox", "tail.sox", "loop.sox"))
        header, *voices = re.split(r"^(?=V:)", layer.abc, flags=re.M)
        abc.write_text(header + "".join(voice + RING_OUT for voice in voices), encoding="utf-8")
        run("abc2midi", abc, "-o", midi)
        settings = [f"-o{setting}" for setting in ["synth.dynamic-sample-loading=1", "synth.chorus.active=0", *ROOM]]
        run("fluidsynth", "-niq", *settings, "-g", 0.3, "-r", RATE, "-O", "float", "-F", dry, soundfont, midi)
        run("sox", dry, take, "highpass", 35, "treble", 2, 5000)

        # What rings on past the last bar is heard over the first, as it would be if the band played on.
        run("sox", take, tail, "trim", f"{layer.frames}s")
        run("sox", "-m", "-v", 1, take, "-v", 1, tail, loop, "trim", 0, f"{layer.frames}s")
        level = float(re.search(r"RMS lev dB\s+(\S+)", run("sox", loop, "-n", "stats"))[1])
        run("sox", "-R", loop, "-C", VORBIS_QUALITY, folder / f"{layer.name}.ogg", "gain", layer.level - level)
        # An older bake's file would be installed beside the new one.
        (folder / f"{layer.name}.wav").unlink(missing_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("score", type=Path)
    parser.add_argument("--soundfont", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True, help="the folder to bake the layers into")
    options = parser.parse_args()

    options.out.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda layer: bake(layer, options.soundfont, options.out), read_score(options.score)))


if __name__ == "__main__":
    main()
