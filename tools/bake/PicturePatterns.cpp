#include "tools/bake/PicturePatterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BAKE {

namespace {

constexpr float kTau = 6.2831853f;

struct Rgb {
    float r, g, b;
};

uint32_t Hash(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Uniform in [0, 1).
float Unit(uint32_t h)
{
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float Fract(float v)
{
    return v - std::floor(v);
}

float Smooth(float e0, float e1, float v)
{
    const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Smoothly interpolated lattice noise in [0, 1].
float Noise(float x, float y, uint32_t seed)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float u = x - fx, v = y - fy;
    const float su = u * u * u * (u * (u * 6 - 15) + 10), sv = v * v * v * (v * (v * 6 - 15) + 10);
    const float a = Unit(Hash(ix, iy, seed)), b = Unit(Hash(ix + 1, iy, seed));
    const float c = Unit(Hash(ix, iy + 1, seed)), d = Unit(Hash(ix + 1, iy + 1, seed));
    return a + (b - a) * su + (c - a) * sv + (a - b - c + d) * su * sv;
}

// Octaves of Noise, each at double frequency and half weight; in [0, 1].
float Fbm(float x, float y, uint32_t seed, int octaves)
{
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Noise(x, y, seed + static_cast<uint32_t>(i) * 101u);
        total += weight;
        // A slight turn per octave hides the lattice.
        const float nx = 1.6f * x + 1.2f * y, ny = -1.2f * x + 1.6f * y;
        x = nx;
        y = ny;
        weight *= 0.5f;
    }
    return sum / total;
}

Rgb Hsv(float h, float s, float v)
{
    const float hh = Fract(h) * 6;
    const int sector = static_cast<int>(hh);
    const float f = hh - sector;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// Cosine palette: a + b cos(2 pi (c t + d)) per channel.
Rgb Palette(float t, Rgb a, Rgb b, Rgb c, Rgb d)
{
    return {a.r + b.r * std::cos(kTau * (c.r * t + d.r)), a.g + b.g * std::cos(kTau * (c.g * t + d.g)),
            a.b + b.b * std::cos(kTau * (c.b * t + d.b))};
}

Rgb Blend(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float k)
{
    return {c.r * k, c.g * k, c.b * k};
}

uint8_t Byte(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Runs f at every pixel centre.
template <class F>
RgbImage Shade(int w, int h, F f)
{
    RgbImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = f(x + 0.5f, y + 0.5f);
            uint8_t* p = img.At(x, y);
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
        }
    return img;
}

struct Voronoi {
    float d1 = 1e9f, d2 = 1e9f;
    int cx = 0, cy = 0;
};

// Nearest and second-nearest of one jittered point per unit cell.
Voronoi NearestCells(float gx, float gy, uint32_t seed)
{
    Voronoi v;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx, cy = iy + dy;
            const float sx = cx + 0.1f + 0.8f * Unit(Hash(cx, cy, seed));
            const float sy = cy + 0.1f + 0.8f * Unit(Hash(cx, cy, seed + 1));
            const float d = std::hypot(gx - sx, gy - sy);
            if (d < v.d1) {
                v.d2 = v.d1;
                v.d1 = d;
                v.cx = cx;
                v.cy = cy;
            } else if (d < v.d2) {
                v.d2 = d;
            }
        }
    return v;
}

Rgb GlassColour(const Voronoi& v, float px, float py, uint32_t seed)
{
    const float hue = 1.7f * Fbm(v.cx * 0.11f, v.cy * 0.11f, seed + 7, 3) + 0.12f * Unit(Hash(v.cx, v.cy, seed + 2));
    const float sat = 0.55f + 0.4f * Unit(Hash(v.cx, v.cy, seed + 3));
    const float val = 0.62f + 0.33f * Unit(Hash(v.cx, v.cy, seed + 4));
    // Streaky glass, lighter towards each pane's middle.
    const float streak = 0.8f + 0.35f * Noise(px * 0.05f, py * 0.012f, seed + 5);
    return Hsv(hue, sat, val * streak * (1.05f - 0.4f * v.d1));
}

Rgb TruchetColour(float px, float py, float tile, float w, uint32_t seed)
{
    const float gx = px / tile, gy = py / tile;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    float fx = gx - ix, fy = gy - iy;
    if (Hash(ix, iy, seed) & 1u)
        fx = 1 - fx;
    const float da = std::fabs(std::hypot(fx, fy) - 0.5f);
    const float db = std::fabs(std::hypot(1 - fx, 1 - fy) - 0.5f);
    const float d = std::min(da, db) * tile;
    const float drift = Fbm(px / w * 2.5f, py / w * 2.5f, seed + 9, 3);
    const Rgb ground = Hsv(drift * 1.3f + 0.55f, 0.35f, ((ix + iy) & 1) ? 0.93f : 0.8f);
    const float width = 0.17f * tile;
    const float dot = std::hypot(fx - 0.5f, fy - 0.5f) * tile;
    Rgb c = dot < 0.09f * tile ? Hsv(drift * 1.3f + 0.1f, 0.7f, 0.85f) : ground;
    const Rgb ribbon = Hsv(drift * 1.6f + (da < db ? 0.0f : 0.08f), 0.8f, 0.9f);
    const Rgb band = d < width * 0.3f ? Blend(ribbon, {1, 1, 1}, 0.45f) : ribbon;
    c = Blend(c, band, 1 - Smooth(width - 1.5f, width, d));
    const float outline = std::fabs(d - width);
    return Blend(Scale(ribbon, 0.35f), c, Smooth(0.8f, 2.0f, outline));
}

// Colours for the marble: two sets of cosine-palette coefficients.
struct MarbleInk {
    Rgb a, b, c, d;
};

Rgb MarbleColour(float x, float y, uint32_t seed, const MarbleInk& ink)
{
    const float qx = Fbm(x, y, seed, 4), qy = Fbm(x + 5.2f, y + 1.3f, seed, 4);
    const float rx = Fbm(x + 4 * qx + 1.7f, y + 4 * qy + 9.2f, seed + 1, 4);
    const float ry = Fbm(x + 4 * qx + 8.3f, y + 4 * qy + 2.8f, seed + 1, 4);
    const float v = Fbm(x + 4 * rx, y + 4 * ry, seed + 2, 4);
    Rgb c = Palette(2.2f * v + 0.8f * qx, ink.a, ink.b, ink.c, ink.d);
    c = Blend(c, Palette(1.5f * ry + 0.5f, ink.a, ink.b, ink.c, {ink.d.b, ink.d.r, ink.d.g}), 0.35f * rx);
    // Thin veins where the warped value crosses its bands.
    const float vein = std::fabs(Fract(9 * v + 3 * qy) - 0.5f);
    return Scale(c, 0.55f + 0.45f * Smooth(0.0f, 0.08f, vein));
}

float MandelbrotSmooth(double cr, double ci, int maxIter)
{
    double zr = 0, zi = 0;
    for (int n = 0; n < maxIter; ++n) {
        const double zr2 = zr * zr, zi2 = zi * zi;
        if (zr2 + zi2 > 256.0)
            return static_cast<float>(n + 1 - std::log2(0.5 * std::log(zr2 + zi2)));
        zi = 2 * zr * zi + ci;
        zr = zr2 - zi2 + cr;
    }
    return -1;
}

float QuiltMotif(int kind, float u, float v, float size, uint32_t h)
{
    const float period = size / (4 + static_cast<float>(h % 4));
    switch (kind) {
    case 0: { // stripes at an angle
        const float a = Unit(h) * kTau;
        return Fract((u * std::cos(a) + v * std::sin(a)) / period) < 0.5f ? 1.0f : 0.0f;
    }
    case 1: // dots
        return std::hypot(Fract(u / period) - 0.5f, Fract(v / period) - 0.5f) < 0.28f ? 1.0f : 0.0f;
    case 2: // checks
        return ((static_cast<int>(std::floor(u / period)) + static_cast<int>(std::floor(v / period))) & 1) ? 1.0f : 0.0f;
    case 3: // nested squares
        return Fract(std::max(std::fabs(u / size - 0.5f), std::fabs(v / size - 0.5f)) * 7) < 0.5f ? 1.0f : 0.0f;
    case 4: { // pinwheel of triangles
        const float fx = u / size, fy = v / size;
        return ((fx > fy) != (fx + fy > 1)) ? 1.0f : 0.0f;
    }
    default: // rings
        return Fract(std::hypot(u / size - 0.5f, v / size - 0.5f) * 9) < 0.5f ? 1.0f : 0.0f;
    }
}

Rgb QuiltColour(float px, float py, float size, uint32_t seed)
{
    const int ix = static_cast<int>(px / size), iy = static_cast<int>(py / size);
    const float u = px - ix * size, v = py - iy * size;
    const uint32_t h = Hash(ix, iy, seed);
    const float hue = Unit(Hash(ix, iy, seed + 1));
    const Rgb c1 = Hsv(hue, 0.45f + 0.4f * Unit(h >> 3), 0.8f + 0.17f * Unit(h >> 7));
    const Rgb c2 = Hsv(hue + 0.3f + 0.4f * Unit(Hash(ix, iy, seed + 2)), 0.6f, 0.55f + 0.3f * Unit(h >> 11));
    Rgb c = Blend(c1, c2, QuiltMotif(static_cast<int>(h % 6), u, v, size, h >> 16));
    // Cloth weave.
    c = Scale(c, 0.93f + 0.05f * std::sin(px * 1.3f) * std::sin(py * 1.3f) + 0.04f * Noise(px * 0.3f, py * 0.3f, seed));
    const float edge = std::min(std::min(u, size - u), std::min(v, size - v));
    const float along = (std::min(u, size - u) < std::min(v, size - v)) ? v : u;
    const bool stitch = edge > 0.06f * size && edge < 0.06f * size + 2.5f && Fract(along / 12) < 0.55f;
    if (stitch)
        c = Blend(c, {1.0f, 0.97f, 0.86f}, 0.85f);
    return Blend(Scale(c, 0.3f), c, Smooth(1.0f, 3.5f, edge));
}


// The scene a painter would block in before the brush work: sky with a sun,
// far mountains, rolling fields and a meadow in front. u, v in [0, 1].
Rgb Scenery(float u, float v, uint32_t seed)
{
    const float ridge = 0.26f + 0.2f * Fbm(u * 3.5f, 0.5f, seed + 20, 4);
    const float hill = 0.5f + 0.07f * Fbm(u * 2.2f, 1.5f, seed + 21, 3);
    const float field = 0.63f + 0.06f * Fbm(u * 2.8f, 2.5f, seed + 22, 3);
    if (v < ridge) {
        const float sun = std::hypot(u - 0.72f, (v - 0.2f) * 1.3f);
        const Rgb sky = Blend({0.22f, 0.36f, 0.72f}, {0.98f, 0.62f, 0.45f}, Smooth(0.0f, ridge, v));
        return Blend(sky, {1.0f, 0.95f, 0.7f}, 1 - Smooth(0.04f, 0.16f, sun));
    }
    if (v < ridge + 0.02f)
        return {0.9f, 0.88f, 0.95f};
    if (v < hill)
        return Blend({0.35f, 0.32f, 0.6f}, {0.6f, 0.52f, 0.7f}, Fbm(u * 9, v * 9, seed + 23, 3));
    if (v < field)
        return Blend({0.45f, 0.62f, 0.3f}, {0.75f, 0.72f, 0.35f}, Fbm(u * 6, v * 14, seed + 24, 3));
    if (v < 0.8f) {
        const float band = Fbm(u * 4 + v * 3, v * 30, seed + 25, 2);
        return band < 0.45f ? Rgb{0.85f, 0.7f, 0.25f} : band < 0.55f ? Rgb{0.55f, 0.7f, 0.3f} : Rgb{0.35f, 0.55f, 0.28f};
    }
    return Blend({0.2f, 0.45f, 0.18f}, {0.35f, 0.6f, 0.22f}, Fbm(u * 20, v * 20, seed + 26, 3));
}

struct Canvas {
    int w, h;
    std::vector<Rgb> px;
};

struct Stroke {
    float x, y, angle, length, radius;
    Rgb colour;
};

// A soft-edged capsule with faint bristle lines along it.
void Paint(Canvas& c, const Stroke& s)
{
    const float dx = std::cos(s.angle) * s.length * 0.5f, dy = std::sin(s.angle) * s.length * 0.5f;
    const float reach = s.length * 0.5f + s.radius + 1;
    const int x0 = std::max(0, static_cast<int>(s.x - reach)), x1 = std::min(c.w - 1, static_cast<int>(s.x + reach));
    const int y0 = std::max(0, static_cast<int>(s.y - reach)), y1 = std::min(c.h - 1, static_cast<int>(s.y + reach));
    const float len2 = 4 * (dx * dx + dy * dy);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f - (s.x - dx), py = y + 0.5f - (s.y - dy);
            const float t = std::clamp((px * 2 * dx + py * 2 * dy) / len2, 0.0f, 1.0f);
            const float ex = px - 2 * dx * t, ey = py - 2 * dy * t;
            const float dist = std::sqrt(ex * ex + ey * ey);
            const float cover = std::clamp(s.radius - dist + 0.5f, 0.0f, 1.0f) * 0.85f;
            if (cover <= 0)
                continue;
            const float across = (-ey * dx + ex * dy) > 0 ? dist : -dist;
            const Rgb ink = Scale(s.colour, 0.94f + 0.06f * std::sin(across * 2.1f));
            Rgb& dst = c.px[static_cast<size_t>(y) * c.w + x];
            dst = Blend(dst, ink, cover);
        }
}

Stroke StrokeAt(const Canvas& c, uint32_t n, uint32_t layer, float size, uint32_t seed)
{
    const auto r = [&](uint32_t k) { return Unit(Hash(static_cast<int>(n), static_cast<int>(layer * 16 + k), seed)); };
    Stroke s{};
    s.x = r(0) * c.w;
    s.y = r(1) * c.h;
    const float u = s.x / c.w, v = s.y / c.h;
    const Rgb base = Scenery(u, v, seed);
    const float shade = 0.88f + 0.24f * r(2);
    s.colour = {base.r * shade * (0.95f + 0.1f * r(3)), base.g * shade, base.b * shade * (0.95f + 0.1f * r(4))};
    const float flow = (Noise(u * 4, v * 4, seed + 30) - 0.5f) * 0.9f;
    s.angle = flow;
    s.length = size * (0.7f + 0.6f * r(5));
    s.radius = size * 0.16f;
    if (v > 0.8f) {
        // Grass stands up; now and then a flower.
        s.angle = -1.57f + flow;
        if (r(6) < 0.3f && layer == 2) {
            const Rgb blossoms[] = {{0.9f, 0.2f, 0.2f}, {1.0f, 0.85f, 0.2f}, {0.95f, 0.95f, 0.9f}, {0.6f, 0.35f, 0.8f}};
            s.colour = blossoms[Hash(static_cast<int>(n), 7, seed) % 4];
            s.radius *= 1.4f;
            s.length = s.radius * 1.2f;
        }
    }
    return s;
}
} // namespace

RgbImage PaintStainedGlass(int w, int h, uint32_t seed)
{
    const float cell = h / 12.0f;
    return Shade(w, h, [&](float px, float py) {
        const Voronoi v = NearestCells(px / cell, py / cell, seed);
        const Rgb glass = GlassColour(v, px, py, seed);
        const float edge = (v.d2 - v.d1) * cell;
        const float lead = 0.07f * cell;
        const Rgb leading = Scale({0.2f, 0.19f, 0.22f}, 0.6f + 0.6f * Smooth(0, lead, edge));
        return Blend(leading, glass, Smooth(lead, lead + 2.0f, edge));
    });
}

RgbImage PaintTruchet(int w, int h, uint32_t seed)
{
    const float tile = h / 11.0f;
    return Shade(w, h, [&](float px, float py) { return TruchetColour(px, py, tile, static_cast<float>(w), seed); });
}

RgbImage PaintMarble(int w, int h, uint32_t seed)
{
    const MarbleInk inks[] = {
        {{0.6f, 0.5f, 0.45f}, {0.4f, 0.38f, 0.38f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.15f, 0.3f}},
        {{0.8f, 0.5f, 0.4f}, {0.2f, 0.4f, 0.2f}, {2.0f, 1.0f, 1.0f}, {0.0f, 0.25f, 0.25f}},
    };
    const MarbleInk& ink = inks[seed % 2];
    const float scale = 3.2f / h;
    return Shade(w, h, [&](float px, float py) { return MarbleColour(px * scale, py * scale, seed, ink); });
}

RgbImage PaintFractal(int w, int h, uint32_t seed)
{
    // Deep in seahorse valley spirals reach into every part of the view.
    const double cx = -0.74364, cy = 0.13182, width = 0.0008;
    const double step = width / w;
    const float shift = Unit(Hash(0, 0, seed));
    return Shade(w, h, [&](float px, float py) {
        const float n = MandelbrotSmooth(cx + (px - w * 0.5) * step, cy + (py - h * 0.5) * step, 2000);
        if (n < 0)
            return Rgb{0.08f, 0.06f, 0.2f};
        return Palette(0.45f * std::sqrt(n) + shift, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f},
                       {0.0f, 0.15f, 0.3f});
    });
}

RgbImage PaintQuilt(int w, int h, uint32_t seed)
{
    const float size = h / 6.0f;
    return Shade(w, h, [&](float px, float py) { return QuiltColour(px, py, size, seed); });
}

RgbImage PaintLandscape(int w, int h, uint32_t seed)
{
    Canvas canvas{w, h, std::vector<Rgb>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.px[static_cast<size_t>(y) * w + x] = Scenery((x + 0.5f) / w, (y + 0.5f) / h, seed);
    // Broad strokes first, finer ones on top, as a painter works.
    const float unit = h / 480.0f;
    const struct {
        float size;
        uint32_t count;
    } layers[] = {{60 * unit, 2500}, {34 * unit, 9000}, {16 * unit, 22000}};
    for (uint32_t layer = 0; layer < 3; ++layer) {
        const uint32_t count = static_cast<uint32_t>(layers[layer].count * (w * h) / (1272.0f * 954.0f));
        for (uint32_t n = 0; n < count; ++n)
            Paint(canvas, StrokeAt(canvas, n, layer, layers[layer].size, seed));
    }
    RgbImage img(w, h);
    for (size_t i = 0; i < canvas.px.size(); ++i) {
        img.px[i * 3] = Byte(canvas.px[i].r);
        img.px[i * 3 + 1] = Byte(canvas.px[i].g);
        img.px[i * 3 + 2] = Byte(canvas.px[i].b);
    }
    return img;
}

} // namespace BAKE
