#!/bin/sh
# Runs the real game on displays from 1024x768 to 3840x2160, at each screen
# the resolution window offers there, full screen and with --windowed, and
# prints a table of what the screenshots show (tests/smoke/screen_matrix.py).
# Builds the game into build/ first; GAME_DIR names another baked game
# folder instead (e.g. build-check/game), used as it is.
# Usage: scripts/screen-matrix.sh <screenshot folder> [combination ...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
    echo "usage: scripts/screen-matrix.sh <screenshot folder> [combination ...]" >&2
    exit 2
fi
shots=$1
shift
if [ -z "${GAME_DIR:-}" ]; then
    SETUP_SKIP_BUILD=1 "$top/scripts/setup.sh"
    [ -f "$top/build/CMakeCache.txt" ] || cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$top/build" -j"$(nproc)" --target kusochki bake >/dev/null
fi
exec python3 "$top/tests/smoke/screen_matrix.py" "${GAME_DIR:-$top/build/game}" "$shots" "$@"
