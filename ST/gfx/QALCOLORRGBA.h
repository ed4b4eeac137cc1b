#pragma once
// Colour arithmetic on four float channels, nominally 0..1, unclamped.
#include <cstdint>

namespace QAL {

struct QALCOLORRGBA {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    QALCOLORRGBA() = default;
    constexpr QALCOLORRGBA(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // From a 32-bit ARGB value.
    explicit QALCOLORRGBA(uint32_t argb);

    // To 32-bit ARGB, each channel clamped and rounded.
    uint32_t ToARGB() const;
    operator uint32_t() const { return ToARGB(); }

    QALCOLORRGBA operator+(const QALCOLORRGBA& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    QALCOLORRGBA operator-(const QALCOLORRGBA& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    QALCOLORRGBA operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    // Any colour at all in red, green or blue (alpha is not looked at).
    bool ThisIsColor() const { return r > 0.0f || g > 0.0f || b > 0.0f; }
};

} // namespace QAL
