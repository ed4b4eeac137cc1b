#include "ST/core/ST_TIMER.h"

#include <SDL.h>

namespace QAL {

ST_TIMER::ClockFn ST_TIMER::clock = &SDL_GetTicks;

ST_TIMER::ST_TIMER(float maxDeltaSeconds) : maxDelta(maxDeltaSeconds)
{
    Init();
}

void ST_TIMER::Init()
{
    startTime = curTime = prevTime = clock();
    delta = 0.0f;
}

void ST_TIMER::Update()
{
    slept = carried;
    carried = 0.0f;
    const uint32_t now = clock();
    curTime = now;
    // Unsigned subtraction keeps the difference right across a clock wrap.
    delta = static_cast<float>(static_cast<uint32_t>(now - prevTime) / 1000.0);
    prevTime = now;
    if (maxDelta != 0.0f && delta > maxDelta)
        delta = maxDelta;
    if (delta < 0.0f)
        delta = 0.0f;
}

void ST_TIMER::UpdateAfterWait(float frameSeconds)
{
    const uint32_t now = clock();
    const float waited = static_cast<float>(static_cast<uint32_t>(now - prevTime) / 1000.0);
    Update();
    if (delta > frameSeconds)
        delta = frameSeconds;
    slept += waited > delta ? waited - delta : 0.0f;
}

void ST_TIMER::CarryWaitedTime()
{
    const uint32_t now = clock();
    carried += static_cast<float>(static_cast<uint32_t>(now - prevTime) / 1000.0);
    prevTime = now;
}

} // namespace QAL
