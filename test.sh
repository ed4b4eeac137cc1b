#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite headless.
set -eu
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/setup.sh"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$top/build"
ctest --output-on-failure -j"$(nproc)"
