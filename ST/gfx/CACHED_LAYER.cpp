#include "ST/gfx/CACHED_LAYER.h"

#include <algorithm>

namespace QAL {

// Texel for pixel over the whole back buffer, the colours already weighted
// by their coverage.
void CACHED_LAYER::Compose(QALGFX& gfx, int right, int bottom)
{
    const int w = std::clamp(right, 0, layer.w);
    const int h = std::clamp(bottom, 0, layer.h);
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
    gfx.Set2DView();
    s.Render(0.0f, 0.0f);
    gfx.SetDefaultView();
    // The layer's texture is the layer's to free.
    s.SetTexture(0);
}

} // namespace QAL
