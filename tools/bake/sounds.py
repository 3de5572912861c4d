#!/usr/bin/env python3
"""Bakes the recipes of assets/sound/ into sound files, or lists the sound bank as a C++ header.

assets/sound/README.md describes the recipes.
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import music

RATE = 44100
WORK_RATE = 2 * RATE  # Keeps saws and distortion from aliasing.
WORK_PEAK_DB = -18  # Leaves room to add layers up and filter them.
CEILING_DB = -7  # Several effects at once must fit on top of the music.
EAR = "highpass 120 treble 4 2000"  # Roughly how much each frequency counts towards loudness.
TIDY_ENDS = "highpass 25 reverse silence 1 1s -76d fade h 0.02 reverse"
# A short effect stays a WAV file, which loads in no time when it is first played in a fight. A longer one would weigh
# more than it is worth, so it is compressed like the music.
LONGEST_WAV_SECONDS = 2


@dataclass
class Sound:
    name: str
    pitch: float
    level: float
    layers: list = field(default_factory=list)
    finish: str = ""


def expand(chain, shapes):
    """Turns `step | step | ...` into plain SoX effects."""
    effects = []
    for step in chain.split("|"):
        name, *arguments = step.split()
        if name in shapes:
            parameters, body = shapes[name]
            values = dict(zip(parameters, map(float, arguments), strict=True))
            body = re.sub(r"\{(\w+)(?:\*([\d.]+))?\}", lambda m: f"{values[m[1]] * float(m[2] or 1):g}", body)
            step = expand(body, shapes)
        effects.append(step.strip())
    return " ".join(effects)


def read_line(line, shapes, sounds):
    match line.split():
        case []:
            pass
        case ["shape", name, *rest]:
            parameters, body = " ".join(rest).split("=")
            shapes[name] = (parameters.split(), body)
        case ["sound", name, "pitch", pitch, "level", level]:
            if not re.fullmatch(r"[a-z][a-z0-9_]*", name) or any(sound.name == name for sound in sounds):
                raise ValueError("a name must be unique and in lower_snake_case")
            sounds.append(Sound(name, float(pitch), float(level)))
        case ["all", *chain]:
            sounds[-1].finish = expand(" ".join(chain), shapes)
        case [start_ms, gain_db, *chain]:
            sounds[-1].layers.append((float(start_ms) / 1000, float(gain_db), expand(" ".join(chain), shapes)))
        case _:
            raise ValueError("not a shape, a sound or a layer")


def read_recipes(folder):
    shapes, sounds = {}, []
    for path in sorted(folder.glob("*.txt"), key=lambda path: (path.stem != "shapes", path.stem)):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            try:
                read_line(line.partition("#")[0], shapes, sounds)
            except (ValueError, LookupError) as error:
                sys.exit(f"{path}:{number}: {error}")
    return sounds


def sox(files, effects):
    """Runs SoX with repeatable noise and no dither, and returns what it reported."""
    result = subprocess.run(["sox", "-R", "-D", *map(str, files), *effects.split()], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"sox {effects}\n{result.stderr}")
    return result.stderr


def measure(path, weighting, figure):
    report = sox([path, "-n"], f"{weighting} pad 0.3 0.3 stats -w 0.05")
    return float(re.search(rf"{figure} dB\s+(\S+)", report)[1])


def seconds(path):
    return float(subprocess.run(["sox", "--i", "-D", str(path)], capture_output=True, text=True, check=True).stdout)


def store(baked, folder, name):
    """Puts the baked sound in place as WAV or Ogg Vorbis, and removes what an older bake left in the other form."""
    if seconds(baked) > LONGEST_WAV_SECONDS:
        sox([baked, "-C", music.VORBIS_QUALITY, folder / f"{name}.ogg"], "")
        (folder / f"{name}.wav").unlink(missing_ok=True)
    else:
        shutil.move(baked, folder / f"{name}.wav")
        (folder / f"{name}.ogg").unlink(missing_ok=True)


def bake(sound, folder):
    with tempfile.TemporaryDirectory() as scratch:
        inputs = ["-m"] if len(sound.layers) > 1 else []
        for index, (start, gain, chain) in enumerate(sound.layers):
            layer = Path(scratch, f"{index}.sox")
            sox(["-r", WORK_RATE, "-c", 1, "-n", layer], f"{chain} gain -n {WORK_PEAK_DB + gain} pad {start}")
            inputs += ["-v", 1, layer]

        heard = Path(scratch, "heard.sox")
        sox([*inputs, heard], f"{sound.finish} lowpass 12000 gain -n {WORK_PEAK_DB} {TIDY_ENDS}")
        gain = min(sound.level - measure(heard, EAR, "RMS Pk"), CEILING_DB - measure(heard, "", "Pk lev"))
        baked = Path(scratch, "baked.wav")
        sox([heard, "-b", 16, baked], f"gain {gain} speed {1 / sound.pitch} rate {RATE} fade h 0.0005 -0 0.003")
        store(baked, folder, sound.name)


def write_header(names, effect_count, music_frames, path):
    enumerators = "".join(f"    {name},\n" for name in names)
    strings = "".join(f'    "{name}",\n' for name in names)
    text = f"""// Generated by tools/bake/sounds.py. Do not edit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace td {{

enum class Sound : std::uint16_t {{
{enumerators}}};

inline constexpr std::size_t sound_count = {len(names)};
/// The effects come first; the layers of the music, always Ogg Vorbis, follow them.
inline constexpr std::size_t effect_count = {effect_count};

inline constexpr std::array<std::string_view, sound_count> sound_names{{
{strings}}};

/// How long each layer of the music is, in frames: a whole number of bars.
inline constexpr std::int64_t music_frames = {music_frames};

}}  // namespace td
"""
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", type=Path, help="the folder of recipes")
    parser.add_argument("--out", type=Path, help="the folder to bake the effects into")
    parser.add_argument("--header", type=Path, help="the header to write, if it would change")
    parser.add_argument("--score", type=Path, help="the score whose layers the header also lists")
    options = parser.parse_args()

    sounds = read_recipes(options.recipes)
    if options.header:
        layers = music.read_score(options.score) if options.score else []
        names = [entry.name for entry in sounds + layers]
        write_header(names, len(sounds), layers[0].frames if layers else 0, options.header)
    if options.out:
        options.out.mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor() as pool:
            list(pool.map(lambda sound: bake(sound, options.out), sounds))


if __name__ == "__main__":
    main()
