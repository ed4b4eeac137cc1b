#pragma once
// A controllable millisecond clock for every timer while it lives.
#include <atomic>
#include <cstdint>

#include "ST/core/ST_TIMER.h"

class FakeClock {
public:
    explicit FakeClock(uint32_t start) : previous(QAL::ST_TIMER::clock)
    {
        now = start;
        QAL::ST_TIMER::clock = &Read;
    }
    ~FakeClock() { QAL::ST_TIMER::clock = previous; }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(uint32_t ms) { now += ms; }

private:
    // The loader thread reads it too (the loading screen's timer).
    static inline std::atomic<uint32_t> now{0};
    QAL::ST_TIMER::ClockFn previous;
    static uint32_t Read() { return now; }
};
