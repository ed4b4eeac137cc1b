#!/bin/sh
# Installs what is missing, builds, and starts the game.
set -eu
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/setup.sh"
cd "$top/build/game"
exec ./kusochki
