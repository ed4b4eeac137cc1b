#include "ST/core/Trace.h"

#include <cstdio>
#include <mutex>

namespace QAL {

void Trace(std::string_view text)
{
    static std::mutex lock;
    std::lock_guard guard(lock);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line so that a crash never swallows the last events.
    std::fflush(stdout);
}

} // namespace QAL
