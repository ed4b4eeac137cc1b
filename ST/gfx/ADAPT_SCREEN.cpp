#include "ST/gfx/ADAPT_SCREEN.h"

#include <algorithm>

namespace QAL {

void ADAPT_SCREEN::Fit(int w, int h, int backW, int backH)
{
    logicalW = w;
    logicalH = h;
    if (w <= 0 || h <= 0) {
        scaleX = scaleY = 1.0f;
        scaledW = scaledH = offsetX = offsetY = 0;
        return;
    }
    float sx = static_cast<float>(backW - w) / static_cast<float>(w) + 1.0f;
    float sy = static_cast<float>(backH - h) / static_cast<float>(h) + 1.0f;
    if (sx != 1.0f || sy != 1.0f)
        sx = sy = std::min(sx, sy);
    scaleX = sx;
    scaleY = sy;
    scaledW = static_cast<int>(static_cast<float>(w) * sx);
    scaledH = static_cast<int>(static_cast<float>(h) * sy);
    offsetX = static_cast<int>(static_cast<unsigned>(backW - scaledW) >> 1);
    offsetY = static_cast<int>(static_cast<unsigned>(backH - scaledH) >> 1);
}

JST::iPOINT ADAPT_SCREEN::ToLogical(int x, int y) const
{
    const float fx = static_cast<float>(x - offsetX);
    const float fy = static_cast<float>(y - offsetY);
    if (scaledW <= 0 || scaledH <= 0)
        return {static_cast<int>(fx), static_cast<int>(fy)};
    const float sw = static_cast<float>(scaledW);
    const float sh = static_cast<float>(scaledH);
    const float lx = fx - (fx / sw) * (sw - static_cast<float>(logicalW));
    const float ly = fy - (fy / sh) * (sh - static_cast<float>(logicalH));
    return {static_cast<int>(lx), static_cast<int>(ly)};
}

} // namespace QAL
