#pragma once
// The running application as the engine's rooms see it: its renderer, input,
// frame clock, random numbers and the middle of the logical screen. The
// application object is the only kind there is; one is bound at a time, by
// the program at start-up or by a test, and every room below the
// application reaches it through App() alone.
#include "ST/core/ST_INPUT.h"
#include "ST/core/ST_RANDOM.h"
#include "ST/core/ST_TIMER.h"
#include "ST/core/iPOINT.h"

namespace QAL {

class QALGFX;

class ST_APP {
public:
    JST::iPOINT middle{0, 0};  // middle of the logical screen

    ST_APP(const ST_APP&) = delete;
    ST_APP& operator=(const ST_APP&) = delete;

    QALGFX* GetGfx() const { return gfxPart; }
    ST_INPUT* GetInput() const { return inputPart; }
    ST_RANDOM& GetRandom() const { return *randomPart; }
    // Seconds of the current frame.
    float GetDt() const { return timerPart->GetDelta(); }
    // Milliseconds of the frame clock at the current frame.
    uint32_t GetCurTime() const { return timerPart->GetCurTime(); }
    // Seconds for clocks of real time (play time, countdowns, delays): the
    // frame's delta plus the time the loop waited before it. Animations use
    // GetDt, which never jumps after a wait.
    float GetClockDt() const { return timerPart->GetClockDelta(); }

    // Drawing on demand. The loop draws only while something may change on
    // screen; otherwise it waits for input or the nearest due time. Whatever
    // will look different in the next frame (an animation under way, a
    // worker's result awaited) says so in each update or drawing pass:
    void RequestFrame() { frameRequested = true; }
    // A one-off change of what is drawn (not an animation): made in a
    // frame's update, the drawing of that frame shows it; made elsewhere (a
    // drawing pass, between frames) it asks for the next frame.
    void RequestFrameForChange()
    {
        if (!updating)
            frameRequested = true;
    }
    // Something changes on its own at ms of the frame clock (GetCurTime):
    // asked again in each update until it is due; the earliest one wins.
    void RequestFrameAt(uint32_t ms);
    // The same, seconds after the current frame's time.
    void RequestFrameAfter(float seconds);
    // Whether the next frame was asked for (by a request, input or a due time).
    bool FrameRequested() const { return frameRequested || DeadlineDue(); }
    // The earliest time asked for in this frame, if any.
    bool NextDeadline(uint32_t& ms) const;

    // The bound application; null when none is.
    static ST_APP* Bound() { return bound; }

protected:
    ST_APP(QALGFX& gfx, ST_INPUT& input, ST_TIMER& timer, ST_RANDOM& random)
        : gfxPart(&gfx), inputPart(&input), timerPart(&timer), randomPart(&random)
    {
    }
    // An application that goes away unbinds itself.
    ~ST_APP();
    // Makes app the bound one; returns the one bound before.
    static ST_APP* BindApp(ST_APP* app);
    // A new frame starts: its update and drawing ask again.
    void ForgetRequests()
    {
        frameRequested = false;
        hasDeadline = false;
    }
    bool DeadlineDue() const;
    // Set by the loop around each frame's update.
    void SetUpdating(bool on) { updating = on; }

private:
    QALGFX* gfxPart;
    ST_INPUT* inputPart;
    ST_TIMER* timerPart;
    ST_RANDOM* randomPart;
    bool frameRequested = true;  // the first frame is always drawn
    bool updating = false;
    bool hasDeadline = false;
    uint32_t deadline = 0;       // ms of the frame clock
    static ST_APP* bound;
};

// The bound application (see ST_APP); null when none is.
inline ST_APP* App() { return ST_APP::Bound(); }

} // namespace QAL
