#!/bin/sh
# Configures and builds build-check/: everything (game, baker, tests, fuzz
# targets) compiled by clang with AddressSanitizer and UBSan, the engine and
# the game also with the fuzzer's coverage. Arguments name the targets to
# build (all by default). Sources are compiled in batches (a unity build):
# a whole build, as CI makes one, compiles in far less time.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/build-check"
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$out" -DKUSOCHKI_FUZZ=ON -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DCMAKE_C_FLAGS=-O1 -DCMAKE_UNITY_BUILD=ON >/dev/null
if [ $# -eq 0 ]; then
    cmake --build "$out" -j"$(nproc)"
else
    cmake --build "$out" -j"$(nproc)" --target "$@"
fi
