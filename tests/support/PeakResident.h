#pragma once
#include <sys/resource.h>

// The most memory this process has held so far, in KiB.
inline long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
