#pragma once
// 24-bit pictures for the picture baker: decoding, area-averaging resize
// and JPEG encoding.
#include <cstdint>
#include <string>
#include <vector>

namespace BAKE {

struct RgbImage {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px; // r, g, b per pixel, rows packed, top row first

    RgbImage() = default;
    RgbImage(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 3) {}
    bool Empty() const { return w <= 0 || h <= 0; }
    uint8_t* At(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 3]; }
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 3]; }
};

// A rectangle of source pixels; fractional edges are weighted by coverage.
struct SourceRect {
    double x = 0, y = 0, w = 0, h = 0;
};

// Empty when the file is missing or cannot be decoded.
RgbImage DecodeImage(const std::string& path);
RgbImage DecodeImageBytes(const std::string& bytes);

// Each output pixel is the coverage-weighted mean of the source pixels under
// it, averaged in linear light so that fine bright detail keeps its weight.
RgbImage ResizeArea(const RgbImage& src, const SourceRect& from, int outW, int outH);

// Baseline JPEG; empty on failure.
std::string EncodeJpeg(const RgbImage& img, int quality);

} // namespace BAKE
