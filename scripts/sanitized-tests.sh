#!/bin/sh
# The tests of the readers and writers, the kill tests and the soak, built
# with AddressSanitizer and UBSan on the fuzz build's libraries (build-fuzz/)
# and run on the baked data of build/ (made by test.sh or a normal build).
# Any sanitizer report fails the run.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/build-fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$out" -DKUSOCHKI_FUZZ=ON -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DCMAKE_C_FLAGS=-O1 >/dev/null
cmake --build "$out" -j"$(nproc)" --target kusochki_sanitized_tests >/dev/null
# The harness finds the baked data beside the program's folder.
mkdir -p "$out/game"
for f in "$top/build/game"/*; do if [ -e "$f" ]; then ln -sfn "$f" "$out/game/"; fi; done
cd "$out/fuzz"
# Mesa's software GL keeps its allocations until exit, unattributed by name;
# the leak checker is left to the fuzz targets, which draw nothing.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./kusochki_sanitized_tests "$@"
