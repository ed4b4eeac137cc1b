#pragma once
// Pixels the art baker works on, SVG rasterising and encoding.
#include <cstdint>
#include <string>
#include <vector>

namespace BAKE {

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px;

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * height * 4, 0) {}
    uint8_t* At(int x, int y) { return &px[(size_t(y) * w + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
};

// Renders an SVG document into a w x h image; the document's viewBox is
// fitted to that size. Throws std::runtime_error on a broken document.
Image RasteriseSvg(const std::string& svg, int w, int h);

std::string EncodePng(const Image& img);
// Drops alpha; quality is fixed so bakes repeat byte for byte.
std::string EncodeJpeg(const Image& img);

// Copies src into dst with its top-left at (x, y), replacing pixels.
void Blit(Image& dst, const Image& src, int x, int y);
// Alpha-composites src over dst with its top-left at (x, y).
void DrawOver(Image& dst, const Image& src, int x, int y);

} // namespace BAKE
