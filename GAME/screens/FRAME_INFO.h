#pragma once
// The label under a thumbnail of the picture book and the saves page: the
// piece count with a turn / no-turn icon, for saves the share already put
// together, and a mark on pictures the player has finished.
#include "ST/core/iPOINT.h"

class FRAME;

class FRAME_INFO {
public:
    int percent = -1;      // -1: no percentage label
    int count = 0;         // the piece count shown
    bool rotation = false;
    int labelHeight = 0;   // "9990" in comix, + 8
    int labelWidth = 0;    // "9990" in comix, + 25
    int percentWidth = 0;  // 0 while percent is -1

    // Measures the label with the shared comix font (all 0 without it).
    FRAME_INFO(int count, int percent, bool rotation);

    void SetPercent(int p);
    // Below and beside the frame as it is laid out; the frame's tilt is ignored.
    void Render(const FRAME& frame);
    // The percentage plate's top-right corner: in the picture's own
    // top-right corner, so that it never hangs off the frame. The plate is
    // percentWidth x labelHeight.
    static JST::iPOINT PercentCorner(const FRAME& frame);

private:
    void RenderCount(JST::iPOINT corner);
    void RenderPercent(JST::iPOINT corner);
    void RenderCollected(int frameLeft, int frameBottom);
};
