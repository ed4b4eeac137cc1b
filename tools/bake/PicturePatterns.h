#pragma once
// Pictures the baker paints itself. The same seed paints the same picture.
#include <cstdint>

#include "tools/bake/PictureImage.h"

namespace BAKE {

// Voronoi glass cells in leading, hues drifting across the picture.
RgbImage PaintStainedGlass(int w, int h, uint32_t seed);
// Quarter-circle ribbons on a tiled ground.
RgbImage PaintTruchet(int w, int h, uint32_t seed);
// Swirls of domain-warped noise, like marbled paper.
RgbImage PaintMarble(int w, int h, uint32_t seed);
// A spiral valley of the Mandelbrot set; the seed picks the palette.
RgbImage PaintFractal(int w, int h, uint32_t seed);
// Squares of patterned cloth with seams and stitches.
RgbImage PaintQuilt(int w, int h, uint32_t seed);
// Brush strokes over sky, mountains, fields and a flowering meadow.
RgbImage PaintLandscape(int w, int h, uint32_t seed);

} // namespace BAKE
