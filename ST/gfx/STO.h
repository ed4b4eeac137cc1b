#pragma once
#include "ST/gfx/ST.h"
#include "ST/core/fPOINT.h"

namespace JST {

// A scene object with a place, a turn and a scale.
class STO : public ST {
public:
    fPOINT pos{0.0f, 0.0f};
    float angle = 0.0f;  // radians, clockwise on screen
    fPOINT scale{1.0f, 1.0f};

    int Update(int, float) override { return 0; }
    int Render(int) override { return 0; }
    // How a window reports its answer to its owner.
    virtual int Message(int) { return 0; }
    // A scale, not a size in pixels.
    virtual void SetSize(float sx, float sy)
    {
        scale.x = sx;
        scale.y = sy;
    }
};

} // namespace JST
