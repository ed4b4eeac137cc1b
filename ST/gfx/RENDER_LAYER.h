#pragma once
// An offscreen picture of the back buffer's size that a scene pass can draw
// into once and show many times (BLEND_LAYER), while what it shows stays
// the same.
#include <cstdint>

namespace QAL {

class QALGFX;

class RENDER_LAYER {
public:
    unsigned long texture = 0;  // a renderer texture handle, for sprites
    unsigned int fbo = 0;
    int w = 0;
    int h = 0;
    int generation = 0;  // grows each time the layer is made anew

    RENDER_LAYER() = default;
    RENDER_LAYER(const RENDER_LAYER&) = delete;
    RENDER_LAYER& operator=(const RENDER_LAYER&) = delete;
    ~RENDER_LAYER();

    // Made, or made again, to the renderer's device size (letterbox included); false if the
    // device cannot render to a texture (callers then draw directly).
    bool Fit(QALGFX& gfx);
    void Release();

private:
    QALGFX* owner = nullptr;
    unsigned int glTexture = 0;
};

} // namespace QAL
