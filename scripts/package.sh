#!/bin/sh
# Builds the Debian package in build-deb/ (apart from the developer's
# build/): installs what is missing with the packaging tools, builds with
# Debian's compiler flags (hardened) for the prefix /usr, the executable in
# /usr/games as Debian's policy has games, without tests and benchmarks, runs
# cpack and checks the package with lintian. The package is left in
# build-deb/ as kusochki_<version>_<arch>.deb.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-deb"
EXTRA_PACKAGES="dpkg-dev lintian" SETUP_SKIP_BUILD=1 "$top/scripts/setup.sh"

# Read by CMake when it first configures build-deb/.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DKUSOCHKI_TESTS=OFF ${CMAKE_EXTRA:-}
cmake --build "$build" -j"$(nproc)"
cd "$build"
cpack -G DEB
package=$(ls -t kusochki_*.deb | head -n 1)
echo "package: $build/$package"
lintian --info "$package"
