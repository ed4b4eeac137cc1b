#!/bin/sh
# Runs each fuzz target of the instrumented build (build-check/, built here
# when needed) for the given seconds on its corpus (build-check/corpus/<target>,
# kept between runs), seeded from tests/fuzz/seeds, the defaults the game
# writes and the build's baked game data. A crash, leak or sanitizer report
# stops the run with its reproducer in build-check/findings.
# Usage: scripts/fuzz.sh [seconds per target] [target ...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
[ $# -gt 0 ] && shift
targets=${*:-"pack image resource config strings editions gameconfig save progress players gfx"}
out="$top/build-check"
baked="$out/game"

build_targets="bake"
for t in $targets; do build_targets="$build_targets fuzz_$t"; done
# shellcheck disable=SC2086
"$top/scripts/instrumented-build.sh" $build_targets >/dev/null

# Copies the named files (if any) into a corpus folder, small ones only.
seed() {
    dir=$1
    shift
    for f in "$@"; do
        if [ -f "$f" ] && [ "$(stat -c %s "$f")" -le 262144 ]; then
            cp "$f" "$dir/seed-$(basename "$f")"
        fi
    done
}

mkdir -p "$out/findings"
for t in $targets; do
    corpus="$out/corpus/$t"
    mkdir -p "$corpus"
    [ -d "$top/tests/fuzz/seeds/$t" ] && cp "$top/tests/fuzz/seeds/$t/"* "$corpus/"
    case $t in
        pack) [ -d "$baked/DATA" ] && seed "$corpus" "$baked"/DATA/* ;;
        image) seed "$corpus" $(find "$top/assets" -name '*.png' -o -name '*.jpg' | head -40) ;;
        resource) seed "$corpus" "$baked/resource.xml" ;;
        config) seed "$corpus" "$baked/config.xml" ;;
        editions) seed "$corpus" "$baked/editions.xml" ;;
        gfx)
            for f in "$baked"/*.fnt; do
                [ -f "$f" ] && { printf '\000' | cat - "$f" >"$corpus/seed-$(basename "$f")"; }
            done
            [ -f "$baked/pzls.xml" ] && { printf '\001' | cat - "$baked/pzls.xml" >"$corpus/seed-pzls.xml"; }
            for f in $(find "$top/assets" -name '*.png' | head -10); do
                printf '\002' | cat - "$f" >"$corpus/seed-$(basename "$f")"
            done ;;
        gameconfig | save | progress | players | strings) ;;
    esac
    case $t in
        resource | config | strings) KUSOCHKI_FUZZ_SEEDS="$corpus" "$out/fuzz/fuzz_$t" -runs=0 "$corpus" >/dev/null 2>&1 ;;
    esac
    echo "fuzz: $t for ${seconds}s"
    log="$out/fuzz-$t.log"
    status=0
    (cd "$out/findings" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS= UBSAN_OPTIONS= "$out/fuzz/fuzz_$t" \
        -max_total_time="$seconds" -artifact_prefix="$out/findings/" -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        "$corpus" >"$log" 2>&1) || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
    echo "bench: fuzz_${t}_execs_per_second $((runs / seconds)) execs/s"
    echo "fuzz: $t ran $runs inputs, coverage $cov edges, corpus $(ls "$corpus" | wc -l) files"
    if [ "$status" -ne 0 ]; then
        echo "fuzz: $t FOUND A PROBLEM (exit $status); see $log"
        tail -40 "$log"
        exit 1
    fi
done
