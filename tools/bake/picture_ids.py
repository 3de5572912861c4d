#!/usr/bin/env python3
"""Names the pictures for the code: picture_ids.py ART_FOLDER OUTPUT_FOLDER writes pictures.h and pictures.cpp.

`name.svg` becomes `Pic::name`, and `name.1.svg`, `name.2.svg`... are its further frames. A name with a two-digit id,
such as `gun_02_wasp`, is a member of a family instead and is found by `picture(Family::gun, 2)`.
"""

import re
import sys
import zlib
from collections import defaultdict
from pathlib import Path
from xml.etree import ElementTree

MEMBER = re.compile(r"([a-z_]+)_(\d\d)_\w+")


def read_pictures(art):
    """Returns each picture's frames by name."""
    frames = defaultdict(dict)
    for path in sorted(art.rglob("*.svg")):
        name, _, frame = path.stem.partition(".")
        if frames[name].setdefault(int(frame or 0), path) != path:
            sys.exit(f"{path}: another picture has this name")
    for name, found in frames.items():
        if sorted(found) != list(range(len(found))):
            sys.exit(f"{name}: its frames have a gap")
    return frames


def table_row(name, frames):
    root = ElementTree.parse(frames[0]).getroot().attrib
    origin = ", ".join(root["data-origin"].split())
    return f'    {{"{name}", {zlib.crc32(name.encode())}u, {root["width"]}, {root["height"]}, {{{origin}}}, {len(frames)}}},'


def header(named, families):
    return "\n".join([
        "#pragma once\n", '#include "runtime/picture.h"\n', "namespace td {\n",
        "enum class Pic : std::uint16_t {", *(f"    {name}," for name in ["none", *named]), "};\n",
        "enum class Family : std::uint8_t {", *(f"    {family}," for family in families), "};\n",
        "}  // namespace td\n"])


def source(order, frames, families):
    def members(ids):
        return ", ".join(f"Pic{{{ids.get(i, 0)}}}" for i in range(max(ids) + 1))

    return "\n".join([
        '#include "assets/pictures.h"\n', "namespace td {", "namespace {\n",
        "constexpr PictureInfo pictures[] = {", '    {"none", 0, 0, 0, {}, 1},',
        *(table_row(name, frames[name]) for name in order), "};\n",
        *(f"constexpr Pic {family}_members[] = {{{members(ids)}}};" for family, ids in families.items()),
        "\n}  // namespace\n",
        "std::span<const PictureInfo> all_pictures() { return pictures; }\n",
        "std::span<const Pic> family_members(Family family) {", "    switch (family) {",
        *(f"        case Family::{family}: return {family}_members;" for family in families), "    }",
        "    return {};", "}\n", "}  // namespace td\n"])


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def main(art, output):
    frames = read_pictures(art)
    named = sorted(name for name in frames if not MEMBER.fullmatch(name))
    order = named + sorted(frames.keys() - set(named))
    if len({zlib.crc32(name.encode()) for name in order}) != len(order):
        sys.exit("two pictures' names give the same number: rename the new one")

    families = defaultdict(dict)
    for index, name in enumerate(order, start=1):
        if member := MEMBER.fullmatch(name):
            families[member[1]][int(member[2])] = index

    write_if_changed(output / "pictures.h", header(named, families))
    write_if_changed(output / "pictures.cpp", source(order, frames, families))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
