#pragma once
// Frame timer over the platform's 32-bit millisecond clock.
#include <cstdint>

namespace QAL {

class ST_TIMER {
public:
    using ClockFn = uint32_t (*)();

    // The clock every timer reads; tests swap in a controllable one.
    static ClockFn clock;

    uint32_t startTime = 0;   // ms
    float delta = 0.0f;       // seconds since the previous Update
    uint32_t curTime = 0;     // ms
    uint32_t prevTime = 0;    // ms
    float maxDelta = 0.0f;    // seconds; 0 = no clamp

    explicit ST_TIMER(float maxDeltaSeconds = 0.0f);

    // Restarts all three time fields at the current clock, delta 0.
    void Init();
    void Update();
    float GetDelta() const { return delta; }
    uint32_t GetCurTime() const { return curTime; }
};

} // namespace QAL
