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
    // Seconds the loop waited before this update with nothing on screen
    // changing: counted by clocks of real time, not by animations.
    float slept = 0.0f;
    // Waited time kept across a pause, for the update after it.
    float carried = 0.0f;

    explicit ST_TIMER(float maxDeltaSeconds = 0.0f);

    // Restarts all three time fields at the current clock, delta 0.
    void Init();
    void Update();
    // The first update after the loop waited: an animation that starts now
    // moves by at most one frame (frameSeconds), the rest of the time since
    // the last update goes to slept, unclamped.
    void UpdateAfterWait(float frameSeconds);
    // The loop stops counting time (paused) after it waited: the wait so far
    // is kept for the next update, the pause itself is not.
    void CarryWaitedTime();
    float GetDelta() const { return delta; }
    // What clocks of real time (play time, countdowns, delays) add this update.
    float GetClockDelta() const { return delta + slept; }
    uint32_t GetCurTime() const { return curTime; }
};

} // namespace QAL
