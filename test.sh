#!/bin/sh
# Installs what is missing, builds everything instrumented (clang with
# AddressSanitizer and UBSan) into build-check/, runs the whole test suite
# headless on it, then each fuzz target briefly on its corpus. Any sanitizer
# report fails the run. FUZZ_SECONDS sets the time per fuzz target (0 skips).
set -eu
top=$(cd "$(dirname "$0")" && pwd)
SETUP_SKIP_BUILD=1 "$top/scripts/setup.sh"
"$top/scripts/instrumented-build.sh"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Mesa's software GL keeps its allocations until exit, unattributed by name:
# leaks are left to the fuzz targets, which draw nothing.
(cd "$top/build-check" &&
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$(nproc)")
fuzz_seconds=${FUZZ_SECONDS:-10}
if [ "$fuzz_seconds" -gt 0 ]; then
    "$top/scripts/fuzz.sh" "$fuzz_seconds"
fi
