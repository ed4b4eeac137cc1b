#include "ST/core/ST_APP.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace QAL {

ST_APP* ST_APP::bound = nullptr;

ST_APP::~ST_APP()
{
    if (bound == this)
        bound = nullptr;
}

ST_APP* ST_APP::BindApp(ST_APP* app)
{
    ST_APP* previous = bound;
    bound = app;
    return previous;
}

void ST_APP::RequestFrameAt(uint32_t ms)
{
    // Differences, not values: the clock may wrap between two times.
    if (!hasDeadline || static_cast<int32_t>(ms - deadline) < 0)
        deadline = ms;
    hasDeadline = true;
}

void ST_APP::RequestFrameAfter(float seconds)
{
    // Rounded up: a clock woken then has reached the time.
    const float ms = std::ceil(std::max(seconds, 0.0f) * 1000.0f);
    RequestFrameAt(GetCurTime() + static_cast<uint32_t>(std::min(ms, 3.6e6f)));
}

bool ST_APP::NextDeadline(uint32_t& ms) const
{
    ms = deadline;
    return hasDeadline;
}

bool ST_APP::DeadlineDue() const
{
    return hasDeadline && static_cast<int32_t>(ST_TIMER::clock() - deadline) >= 0;
}

} // namespace QAL
