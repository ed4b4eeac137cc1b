#include "tools/bake/ArtStrips.h"

#include <algorithm>
#include <cmath>

namespace BAKE {
namespace {

constexpr uint8_t kGoldRgb[3] = {0xFF, 0xCC, 0x00};
constexpr int kRim = 2;
constexpr int kShade = 4;

bool Solid(const Image& img, int x, int y)
{
    return x >= 0 && y >= 0 && x < img.w && y < img.h && img.At(x, y)[3] >= 128;
}

// Distance in pixels (square neighbourhood) to the nearest see-through
// pixel, capped at limit + 1.
int EdgeDistance(const Image& img, int x, int y, int limit)
{
    for (int d = 1; d <= limit; ++d)
        for (int oy = -d; oy <= d; ++oy)
            for (int ox = -d; ox <= d; ++ox)
                if ((std::abs(ox) == d || std::abs(oy) == d) && !Solid(img, x + ox, y + oy))
                    return d;
    return limit + 1;
}

uint8_t MixByte(uint8_t a, uint8_t b, float t) { return uint8_t(std::lround(a + (b - a) * t)); }

} // namespace

Image Brightened(const Image& face, float factor)
{
    Image out = face;
    for (size_t i = 0; i < out.px.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            out.px[i + c] = uint8_t(std::clamp(std::lround(out.px[i + c] * factor), 0L, 255L));
    return out;
}

Image Shifted(const Image& face, int dx, int dy)
{
    Image out(face.w, face.h);
    Blit(out, face, dx, dy);
    return out;
}

Image Sunken(const Image& face)
{
    Image base = Shifted(Brightened(face, 0.92f), 1, 1);
    Image out = base;
    for (int y = 0; y < base.h; ++y)
        for (int x = 0; x < base.w; ++x) {
            if (!Solid(base, x, y))
                continue;
            uint8_t* p = out.At(x, y);
            const uint8_t grey = uint8_t((p[0] * 3 + p[1] * 6 + p[2]) / 10);
            for (int c = 0; c < 3; ++c)
                p[c] = MixByte(p[c], grey, 0.3f);
            const int d = EdgeDistance(base, x, y, kRim + kShade);
            if (d <= kRim) {
                for (int c = 0; c < 3; ++c)
                    p[c] = kGoldRgb[c];
                continue;
            }
            // The inner shadow falls from the top-left, where the light is.
            if (!Solid(base, x - kShade, y - kShade))
                for (int c = 0; c < 3; ++c)
                    p[c] = MixByte(p[c], 0x2E, 0.3f);
        }
    return out;
}

Image ButtonStrip(const Image& face)
{
    return Row({face, Brightened(face, 1.12f), Shifted(Brightened(face, 0.88f), 1, 1), Sunken(face)});
}

Image Row(const std::vector<Image>& frames)
{
    int w = 0, h = 0;
    for (const Image& f : frames) {
        w += f.w;
        h = std::max(h, f.h);
    }
    Image out(w, h);
    int x = 0;
    for (const Image& f : frames) {
        Blit(out, f, x, 0);
        x += f.w;
    }
    return out;
}

} // namespace BAKE
