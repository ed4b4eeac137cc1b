#pragma once
// The short mode of every benchmark: with KUSOCHKI_BENCH_SHORT set (to
// anything but "0") a program shrinks its sizes and repetitions to run in a
// second or two, still through all of its code. The test suite runs each
// benchmark so, to catch one that crashes or no longer builds; the figures
// of a short run mean nothing.
#include <cstdlib>
#include <cstring>

inline bool BenchShort()
{
    const char* value = std::getenv("KUSOCHKI_BENCH_SHORT");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

// full in a real run, brief in the short mode.
template <typename T>
T BenchSize(T full, T brief)
{
    return BenchShort() ? brief : full;
}
