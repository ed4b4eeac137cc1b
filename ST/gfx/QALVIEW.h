#pragma once
// The renderer's camera: world, view and projection matrices that take game
// coordinates (y down) to clip space. No device state: pure arithmetic.
#include "ST/gfx/QALMATRIX.h"

namespace QAL {

class QALVIEW {
public:
    QALMATRIX world, view, projection;

    // Game coordinates 0..w by 0..h span a w x h back buffer, y down.
    void SetDefault(int w, int h);
    // The same mapping with no world: one unit per pixel.
    void Set2D(int w, int h);
    void Scale(float x, float y);
    // x right, y up: the world's y points up after the default view's flip.
    void Translate(float x, float y, float z);
    // Clockwise on screen about the game point (cx, cy) of the default view.
    void Rotate(float angle, float cx, float cy);
    QALMATRIX Combined() const { return world * view * projection; }
    // Where a game point lands on a w x h back buffer, in pixels from its
    // top-left edge (pixel centres sit at +0.5).
    void Project(float x, float y, int w, int h, float out[2]) const;
};

} // namespace QAL
