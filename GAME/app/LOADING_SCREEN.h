#pragma once
// What the player sees while the loader thread prepares the game: up to two
// splash logos for two seconds each (a click skips one), then the tiled desk
// with the loading picture and the percentage done.
//
// Made, fed and deleted by the loader thread and drawn by the main thread,
// under cs; only the percentage is written without it, so that the loader
// never waits for a frame of this screen to be drawn.
#include <atomic>

#include "ST/core/ST_TIMER.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/ST.h"

namespace GAME {

class LOADING_SCREEN : public JST::ST {
public:
    static constexpr float LOGO_SECONDS = 2.0f;

    float logoTime = 0.0f;            // seconds of logos left; below 0 once they are over
    QAL::ST_TIMER* timer = nullptr;   // its own, unclamped
    JSPRITE* logo2 = nullptr;         // may be null
    JSPRITE* logo1 = nullptr;         // may be null
    JSPRITE* picture = nullptr;
    JSPRITE* backdrop = nullptr;
    std::atomic<int> progress = 0;    // percent, written by the loader thread

    LOADING_SCREEN();
    ~LOADING_SCREEN() override;
    LOADING_SCREEN(const LOADING_SCREEN&) = delete;
    LOADING_SCREEN& operator=(const LOADING_SCREEN&) = delete;

    // Non-zero when the screen would look different from its last Render.
    int Update(int, float) override;
    int Render(int) override;

private:
    static constexpr int NEVER_DRAWN = -1000;
    int drawn = NEVER_DRAWN;  // Shown() at the last Render

    // What Render draws: -1 the first logo, -2 the second, else the percentage.
    int Shown() const;
    JSPRITE* LoadLogo(const char* file);
    void RenderLoadingView();
};

} // namespace GAME
