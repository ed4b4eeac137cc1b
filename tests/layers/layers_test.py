#!/usr/bin/env python3
"""Nothing includes upward.

Each folder of the code has a rank; a file may include files of its own
folder and of folders ranked strictly lower. Two folders of the same rank
know nothing of each other. A new folder must be given a rank here, so a
layer is never added by accident.
"""
import pathlib
import re
import sys

# Lowest first. ST is the engine and knows nothing of the game; the game's
# context (its names, texts and values) is the bottom of the game, and the
# baker writes its default files, so tools/ stands on it.
RANKS = {
    "ST/core": 0,
    "ST/files": 1,
    "ST/gfx": 2,
    "ST/sound": 2,
    "ST/widgets": 3,
    "ST/app": 3,
    "GAME/context": 5,
    "tools": 6,
    "GAME/shared": 10,
    "GAME/puzzle": 11,
    "GAME/windows": 11,
    "GAME/players": 12,
    "GAME/scores": 13,
    "GAME/screens": 14,
    "GAME/app": 15,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """The ranked folder a path (relative to the tree) lies in, or None."""
    parts = pathlib.PurePosixPath(path).parts
    for depth in (2, 1):
        key = "/".join(parts[:depth])
        if key in RANKS and len(parts) > depth:
            return key
    return None


def violations(root):
    found = []
    sources = [p for top in ("ST", "GAME", "tools") for p in (root / top).rglob("*")
               if p.suffix in (".h", ".cpp", ".in")]
    for source in sorted(sources):
        relative = source.relative_to(root).as_posix()
        here = folder_of(relative)
        if here is None:
            found.append(f"{relative}: its folder has no rank")
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            there = folder_of(included)
            if there is None or there == here:
                continue
            if RANKS[there] >= RANKS[here]:
                found.append(f"{relative} includes {included}: {there} is not below {here}")
    return found


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1]
    found = violations(root)
    for line in found:
        print(line)
    print(f"{len(found)} include(s) against the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
