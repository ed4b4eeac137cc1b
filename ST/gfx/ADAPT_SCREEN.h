#pragma once
// How the fixed logical screen sits inside the back buffer: one uniform
// scale, centred, letterboxed. The renderer, the mouse translation and
// later the cursor bars and the magnifier all use these numbers.
#include "ST/core/iPOINT.h"

namespace QAL {

struct ADAPT_SCREEN {
    int logicalW = 0;     // 0 until first fitted
    int logicalH = 0;
    float scaleX = 1.0f;  // equal to scaleY once fitted
    float scaleY = 1.0f;
    int scaledW = 0;      // picture size on the back buffer, pixels
    int scaledH = 0;
    int offsetX = 0;      // picture offset on the back buffer, pixels
    int offsetY = 0;

    // Fits w x h into a back buffer of backW x backH.
    void Fit(int w, int h, int backW, int backH);
    // Back-buffer pixel to logical point; exact inverse of the placement.
    JST::iPOINT ToLogical(int x, int y) const;
};

} // namespace QAL
