#include "GAME/puzzle/GAMETOOLS.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "ST/app/ST_GAME.h"

namespace GAME::GAMETOOLS {

namespace {

constexpr int kCurveSegments = 100;
constexpr uint32_t kAlpha = 0xFF000000u;
constexpr uint32_t kColour = 0x00FFFFFFu;

size_t At(int x, int y, int width)
{
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

bool Inside(int x, int y, JST::iPOINT size)
{
    return x >= 0 && x < size.x && y >= 0 && y < size.y;
}

void Plot(int x, int y, JST::iPOINT size, uint32_t* texels, uint32_t color)
{
    if (Inside(x, y, size))
        texels[At(x, y, size.x)] = color;
}

// Both ends on the same outer side of the buffer: nothing to draw, however long.
bool MissesBuffer(int x0, int y0, int x1, int y1, JST::iPOINT size)
{
    return (x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= size.x && x1 >= size.x) ||
           (y0 >= size.y && y1 >= size.y);
}

// Truncates, but a sum that misses a whole number by rounding noise alone
// counts as that number: a straight curve along y = 1 stays on row 1.
int Truncate(double v)
{
    const double whole = std::round(v);
    return static_cast<int>(std::fabs(v - whole) < 1e-7 ? whole : v);
}

JST::iPOINT Half(JST::iPOINT a, JST::iPOINT b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The t steps are counted rather than summed so that the last point is
// exactly the end point and the next curve carries on from it.
template <typename Curve>
void DrawCurve(Curve curve, JST::iPOINT size, uint32_t* texels, unsigned long color)
{
    JST::iPOINT previous = curve(0.0);
    for (int i = 1; i <= kCurveSegments; ++i) {
        const JST::iPOINT p = curve(static_cast<double>(i) / kCurveSegments);
        DrawLineInTex(previous.x, previous.y, p.x, p.y, size, texels, color);
        previous = p;
    }
}

void DotTab(const JST::iPOINT* points, JST::iPOINT size, uint32_t* texels, uint32_t color, int density)
{
    // A density below 1 would never step along the curve.
    const double step = 0.002 * MaxInt(density, 1);
    for (int i = 0; i < 5; ++i) {
        for (int k = 0; k * step <= 1.0; ++k) {
            const JST::iPOINT p = Bezier3ex(points[i], points[i + 1], points[i + 2], k * step);
            if (Inside(p.x, p.y, size) && texels[At(p.x, p.y, size.x)] != 0)
                texels[At(p.x, p.y, size.x)] = color;
        }
    }
}

uint8_t AddClamped(uint32_t texel, int shift, int amount)
{
    const int v = static_cast<int>((texel >> shift) & 0xFFu) + amount;
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// A texture locked for the length of a scope.
struct LOCKED {
    QAL::QALGFX& gfx;
    unsigned long texture;
    uint32_t* texels;
    JST::iPOINT size;
    // Unlocking a big texture on the render thread uploads all of it; what
    // was only read needs no publishing.
    bool written = true;

    LOCKED(QAL::QALGFX& g, unsigned long t) : gfx(g), texture(t), texels(g.TextureLock(t)), size(g.GetTextureWH(t))
    {
    }
    ~LOCKED()
    {
        if (texels != nullptr && written)
            gfx.TextureUnlock(texture);
    }
    LOCKED(const LOCKED&) = delete;
    LOCKED& operator=(const LOCKED&) = delete;
};

bool ClearAlpha(uint32_t& texel)
{
    const bool opaque = (texel & kAlpha) != 0;
    texel &= kColour;
    return opaque;
}

// No fill may run off the picture, whatever its cut lines. True if the
// frame was not closed yet (only the first piece of a cut finds it open).
bool CloseFrame(uint32_t* grid, JST::iPOINT size)
{
    bool changed = false;
    for (int x = 0; x < size.x; ++x) {
        changed |= ClearAlpha(grid[At(x, 0, size.x)]);
        changed |= ClearAlpha(grid[At(x, size.y - 1, size.x)]);
    }
    for (int y = 0; y < size.y; ++y) {
        changed |= ClearAlpha(grid[At(0, y, size.x)]);
        changed |= ClearAlpha(grid[At(size.x - 1, y, size.x)]);
    }
    return changed;
}

PIECE_FILL MakeFill(const LOCKED& picture, const LOCKED& grid, const LOCKED& piece, JST::iPOINT pieceSize, int cellX,
                    int cellY)
{
    PIECE_FILL f{};
    f.picture = picture.texels;
    f.grid = grid.texels;
    f.pictureSize = picture.size;
    f.piece = piece.texels;
    f.pieceW = piece.size.x;
    f.offsetX = pieceSize.x - cellX - pieceSize.x / 2;
    f.offsetY = pieceSize.y - cellY - pieceSize.y / 2;
    f.fillRight = cellX + pieceSize.x / 2;
    f.fillBottom = cellY + pieceSize.y / 2;
    f.left = std::max(0, -f.offsetX);
    f.top = std::max(0, -f.offsetY);
    f.right = std::min(picture.size.x, piece.size.x - f.offsetX);
    f.bottom = std::min(picture.size.y, piece.size.y - f.offsetY);
    return f;
}

} // namespace

JST::iPOINT Bezier3(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, double t)
{
    const double u = 1.0 - t;
    const double a = u * u;
    const double b = 2.0 * t * u;
    const double c = t * t;
    return {Truncate(a * p0.x + b * p1.x + c * p2.x), Truncate(a * p0.y + b * p1.y + c * p2.y)};
}

JST::iPOINT Bezier3ex(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, double t)
{
    return Bezier3(Half(p0, p1), p1, Half(p1, p2), t);
}

void DrawBezier3(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, JST::iPOINT size, uint32_t* texels,
                 unsigned long color)
{
    DrawCurve([&](double t) { return Bezier3(p0, p1, p2, t); }, size, texels, color);
}

void DrawBezier3ex(JST::iPOINT p0, JST::iPOINT p1, JST::iPOINT p2, JST::iPOINT size, uint32_t* texels,
                   unsigned long color)
{
    DrawCurve([&](double t) { return Bezier3ex(p0, p1, p2, t); }, size, texels, color);
}

void DrawBezier7(JST::iPOINT start, JST::iPOINT end, const JST::iPOINT* points, JST::iPOINT size,
                 uint32_t* texels, unsigned long color, int density)
{
    DotTab(points, size, texels, static_cast<uint32_t>(color), density);
    DrawBezier3ex(start, points[0], points[1], size, texels, color);
    DrawBezier3ex(points[5], points[6], end, size, texels, color);
    const JST::iPOINT m = Half(start, points[0]);
    DrawBezier3(start, Half(m, start), m, size, texels, color);
    const JST::iPOINT n = Half(points[6], end);
    DrawBezier3(n, Half(n, end), end, size, texels, color);
}

void Shrink(const uint32_t* src, JST::iPOINT srcSize, uint32_t* dst, JST::iPOINT dstSize)
{
    if (srcSize.x <= 0 || srcSize.y <= 0 || dstSize.x <= 0 || dstSize.y <= 0)
        return;
    for (int dy = 0; dy < dstSize.y; ++dy) {
        const int y0 = static_cast<int>(static_cast<long long>(dy) * srcSize.y / dstSize.y);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(dy + 1) * srcSize.y / dstSize.y));
        for (int dx = 0; dx < dstSize.x; ++dx) {
            const int x0 = static_cast<int>(static_cast<long long>(dx) * srcSize.x / dstSize.x);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(dx + 1) * srcSize.x / dstSize.x));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1 && y < srcSize.y; ++y)
                for (int x = x0; x < x1 && x < srcSize.x; ++x) {
                    const uint32_t t = src[static_cast<size_t>(y) * srcSize.x + x];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (t >> (c * 8)) & 0xFFu;
                }
            const uint64_t n = static_cast<uint64_t>(std::min(y1, srcSize.y) - y0) * (std::min(x1, srcSize.x) - x0);
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= static_cast<uint32_t>((sum[c] + n / 2) / n) << (c * 8);
            dst[static_cast<size_t>(dy) * dstSize.x + dx] = out;
        }
    }
}

void DrawLineInTex(int x0, int y0, int x1, int y1, JST::iPOINT size, uint32_t* texels, unsigned long color)
{
    if (MissesBuffer(x0, y0, x1, y1, size))
        return;
    const uint32_t c = static_cast<uint32_t>(color);
    const long long adx = std::llabs(static_cast<long long>(x1) - x0);
    const long long ady = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int sy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    const long long n = std::max(adx, ady);
    long long ex = 0, ey = 0;
    int x = x0, y = y0;
    Plot(x, y, size, texels, c);
    for (long long i = 0;; ++i) {
        ex += adx;
        if (ex > n)
            x += sx;
        ey += ady;
        if (ey > n)
            y += sy;
        if (i >= n)
            break;
        Plot(x, y, size, texels, c);
        if (ex > n)
            ex -= n;
        if (ey > n)
            ey -= n;
    }
}

void PillAll(unsigned long color, unsigned long texture)
{
    LOCKED t(QAL::TheGame()->gfx, texture);
    if (t.texels != nullptr && t.size.x > 0 && t.size.y > 0)
        std::fill_n(t.texels, At(0, t.size.y, t.size.x), static_cast<uint32_t>(color));
}

// Three textures: the picture copy A (whole picture), the piece texture B
// and the grid mask C (A's size, alpha 0 on cut lines). B lies over A with
// the cell centre in its middle. Every texel reachable from the seed without
// crossing a cut line moves into B opaque and loses its alpha in A, so no
// other piece takes it again; the cut-line texels along the way are copied
// into B transparent, to colour the outline later. The frontiers grow as
// needed: a big piece has a long frontier.
void CopyPiece(int seedX, int seedY, unsigned long picture, unsigned long piece, unsigned long grid,
               JST::iPOINT pieceSize, int cellX, int cellY)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    LOCKED a(gfx, picture);
    LOCKED c(gfx, grid);
    LOCKED b(gfx, piece);
    if (a.texels == nullptr || b.texels == nullptr || c.texels == nullptr || !(a.size == c.size)) {
        a.written = b.written = c.written = false;
        return;
    }
    c.written = CloseFrame(c.texels, c.size);
    const PIECE_FILL fill = MakeFill(a, c, b, pieceSize, cellX, cellY);
    FRONTIER current{{seedX, seedY}};
    FRONTIER next;
    const size_t edge = static_cast<size_t>(MaxInt(pieceSize.x, 1) + MaxInt(pieceSize.y, 1));
    current.reserve(4 * edge);
    next.reserve(4 * edge);
    while (!current.empty()) {
        CopyPieceOneStep(fill, current, next);
        current.swap(next);
    }
}

void CopyPieceNearPix(const PIECE_FILL& fill, int x, int y, FRONTIER& next)
{
    if (x < fill.left || x >= fill.right || y < fill.top || y >= fill.bottom)
        return;
    const size_t a = At(x, y, fill.pictureSize.x);
    const uint32_t texel = fill.picture[a];
    uint32_t& b = fill.piece[At(x + fill.offsetX, y + fill.offsetY, fill.pieceW)];
    if ((fill.grid[a] & kAlpha) == 0) {
        b = texel & kColour;
        return;
    }
    if (x >= fill.fillRight || y >= fill.fillBottom || (texel & kAlpha) == 0)
        return;
    b = texel | kAlpha;
    fill.picture[a] = texel & kColour;
    next.push_back({x, y});
}

void CopyPieceOneStep(const PIECE_FILL& fill, const FRONTIER& current, FRONTIER& next)
{
    next.clear();
    for (const JST::iPOINT p : current) {
        CopyPieceNearPix(fill, p.x + 1, p.y, next);
        CopyPieceNearPix(fill, p.x - 1, p.y, next);
        CopyPieceNearPix(fill, p.x, p.y + 1, next);
        CopyPieceNearPix(fill, p.x, p.y - 1, next);
    }
}

void DrawPointInTex(int x, int y, uint32_t* texels, JST::iPOINT size, int amount)
{
    if (!Inside(x, y, size))
        return;
    uint32_t& t = texels[At(x, y, size.x)];
    if ((t & kAlpha) == 0)
        return;
    t = (t & kAlpha) | static_cast<uint32_t>(AddClamped(t, 16, amount)) << 16 |
        static_cast<uint32_t>(AddClamped(t, 8, amount)) << 8 | AddClamped(t, 0, amount);
}

void IpointToCutVector(const JST::iPOINT* points, QAL::QALCUTVECTOR* outline, int count)
{
    if (points == nullptr || outline == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        outline->Add(i, static_cast<float>(points[i].x), static_cast<float>(points[i].y));
}

// Walks the list itself instead of copying it: picking asks this of many
// pieces every frame.
bool InsideObj(const QAL::QALCUTVECTOR* outline, float originX, float originY, float x, float y)
{
    return outline != nullptr && outline->Inside(originX, originY, x, y);
}

int MaxInt(int a, int b)
{
    return a > b ? a : b;
}

int MinInt(int a, int b)
{
    return a > b ? b : a;
}

} // namespace GAME::GAMETOOLS
