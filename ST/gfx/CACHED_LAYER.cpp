#include "ST/gfx/CACHED_LAYER.h"

#include <algorithm>
#include <cmath>

namespace QAL {

// Texel for pixel over the whole device, the colours already weighted by
// their coverage; the view the part was drawn in is left in place.
void CACHED_LAYER::Compose(QALGFX& gfx, float right, float bottom)
{
    float corner[2];
    gfx.ProjectToBackBuffer(std::min(right, 1e6f), std::min(bottom, 1e6f), corner);
    const int w = std::clamp(static_cast<int>(std::ceil(corner[0])), 0, layer.w);
    const int h = std::clamp(static_cast<int>(std::ceil(corner[1])), 0, layer.h);
    if (w == 0 || h == 0)
        return;
    if (!sprite)
        sprite = std::make_unique<JSPRITE>();
    JSPRITE& s = *sprite;
    s.gfx = &gfx;
    s.SetTexture(layer.texture);
    s.SetSizePix(w, h);
    s.SetTexelCoord(0.0f, 0.0f, static_cast<float>(w) / static_cast<float>(layer.w),
                    static_cast<float>(h) / static_cast<float>(layer.h));
    s.SetHotSpot(0, 0);
    s.SetBlendMode(JENUM::BLEND_LAYER);
    s.SetColor(static_cast<int>(0xFFFFFFFFu));
    gfx.SetAnisotropic(false);
    const QALVIEW drawnIn = gfx.GetCamera();
    gfx.Set2DView();
    s.Render(0.0f, 0.0f);
    gfx.SetCamera(drawnIn);
    // The layer's texture is the layer's to free.
    s.SetTexture(0);
}

} // namespace QAL
