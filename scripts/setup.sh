#!/bin/sh
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into build/. Run by play.sh, test.sh and
# package.sh; EXTRA_PACKAGES adds packages, CMAKE_EXTRA configure options,
# SETUP_SKIP_BUILD=1 stops after the packages.
set -eu

PACKAGES="build-essential cmake pkg-config git
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libepoxy-dev
libpugixml-dev zlib1g-dev libminizip-dev librsvg2-dev libvorbis-dev libogg-dev
libgtest-dev libgmock-dev clang-14 libfuzzer-14-dev
libgl1-mesa-dri libegl-mesa0 libegl1
libfreetype-dev fonts-comfortaa fonts-paratype fonts-play
mate-backgrounds plasma-workspace-wallpapers lomiri-wallpapers-16.04
python3 xvfb openbox xdotool x11-apps
desktop-file-utils appstream man-db
${EXTRA_PACKAGES:-}"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends $missing
    else
        echo "These Debian packages are missing. Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
fi

[ -n "${SETUP_SKIP_BUILD:-}" ] && exit 0
top=$(cd "$(dirname "$0")/.." && pwd)
build_type=${BUILD_TYPE:-RelWithDebInfo}
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE="$build_type" ${CMAKE_EXTRA:-}
cmake --build "$top/build" -j"$(nproc)"
