#pragma once
// A sprite sheet played frame by frame, row by row.
#include "ST/gfx/JSPRITE.h"

namespace QAL {

class JANIMATION : public JSPRITE {
public:
    int sheetWidth = 0;
    int sheetHeight = 0;
    int columns = 1;
    int rows = 1;
    int frames = 1;
    int frame = 1;        // 1-based
    float accum = 0.0f;   // speed x time since the last frame; a new frame above 1
    float speed = 0.0f;   // frames per time unit
    bool playing = true;

    JANIMATION(const char* file, int rows, int columns, int frames, float speed);

    void SetFrame(int n);
    // At most one frame per call; without a time step the frame's own is used.
    int Update(int flag, float dt) override;
};

} // namespace QAL
