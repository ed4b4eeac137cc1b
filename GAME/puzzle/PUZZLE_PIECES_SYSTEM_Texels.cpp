// The finish of a piece texture: the bevel and the soft outline.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

constexpr uint32_t kColour = 0x00FFFFFFu;

uint8_t Alpha(uint32_t t)
{
    return static_cast<uint8_t>(t >> 24);
}

uint32_t WithAlpha(uint32_t t, uint32_t a)
{
    return (t & kColour) | a << 24;
}

struct BEVEL {
    uint32_t* texels;
    JST::iPOINT size;
    int depth;
    int strength;

    uint32_t& At(int x, int y) const { return texels[static_cast<size_t>(y) * size.x + x]; }
    void Light(int x, int y, int u) const
    {
        GAMETOOLS::DrawPointInTex(x, y, texels, size, std::abs(strength - u * depth));
    }
    void Shade(int x, int y, int u) const
    {
        GAMETOOLS::DrawPointInTex(x, y, texels, size, -std::abs(strength + (1 - depth) * u));
    }
};

// Down every column: light where the piece begins, shade where it ends.
// Outline texels (colour without alpha) become opaque here.
void BevelColumns(const BEVEL& b)
{
    for (int x = 0; x < b.size.x - 1; ++x) {
        bool inside = false;
        for (int y = 0; y < b.size.y - 1; ++y) {
            uint32_t& t = b.At(x, y);
            if (t != 0) {
                if (Alpha(t) == 0)
                    t = WithAlpha(t, 255);
                if (!inside)
                    for (int u = 0; u < b.depth; ++u)
                        b.Light(x, y + u, u);
                inside = true;
            } else if (inside) {
                for (int u = 1; u <= b.depth; ++u)
                    b.Shade(x, y - u, u);
                inside = false;
            }
        }
    }
}

void BevelRows(const BEVEL& b)
{
    for (int y = 0; y < b.size.y; ++y) {
        bool inside = false;
        for (int x = 0; x < b.size.x - 1; ++x) {
            uint32_t& t = b.At(x, y);
            if (t != 0) {
                if (!inside)
                    for (int u = 0; u < b.depth; ++u)
                        b.Light(x + u, y, u);
                if (Alpha(t) == 0)
                    t = WithAlpha(t, 254);
                inside = true;
            } else if (inside) {
                for (int u = 1; u <= b.depth; ++u)
                    b.Shade(x - u, y, u);
                inside = false;
            }
        }
    }
}

// The count of fully opaque neighbours, without bounds checks inside the
// texture: the soft outline asks it of every transparent texel.
int OpaqueAround(const uint32_t* t, JST::iPOINT size, int x, int y)
{
    if (x <= 0 || y <= 0 || x >= size.x - 1 || y >= size.y - 1)
        return PUZZLE_PIECES_SYSTEM::GetPowerPixel(t, size, y, x, 255);
    const size_t i = static_cast<size_t>(y) * size.x + x;
    const size_t w = static_cast<size_t>(size.x);
    return (Alpha(t[i - 1]) == 255) + (Alpha(t[i + 1]) == 255) + (Alpha(t[i - w]) == 255) + (Alpha(t[i + w]) == 255);
}

} // namespace

void PUZZLE_PIECES_SYSTEM::DrawBeauty(unsigned long texture, JST::iPOINT size)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    uint32_t* texels = gfx.TextureLock(texture);
    if (texels == nullptr || !(gfx.GetTextureWH(texture) == size))
        return;
    int n = static_cast<int>(static_cast<float>(size.x) * 0.02f);
    int s = 6 * n;
    if (n <= 1) {
        n = 2;
        s = 20;
    }
    if (n > 5) {
        n = 5;
        s = 30;
    }
    const BEVEL b{texels, size, n, s};
    BevelColumns(b);
    BevelRows(b);
    gfx.TextureUnlock(texture);
}

int PUZZLE_PIECES_SYSTEM::GetPowerPixel(const uint32_t* texels, JST::iPOINT size, int y, int x, unsigned char alpha)
{
    int count = 0;
    const auto look = [&](int nx, int ny) {
        if (nx >= 0 && nx < size.x && ny >= 0 && ny < size.y &&
            Alpha(texels[static_cast<size_t>(ny) * size.x + nx]) == alpha)
            ++count;
    };
    look(x - 1, y);
    look(x + 1, y);
    look(x, y - 1);
    look(x, y + 1);
    return count;
}

uint32_t PUZZLE_PIECES_SYSTEM::GetAnyPix(const uint32_t* texels, JST::iPOINT size, int y, int x)
{
    uint32_t found = 0;
    const auto look = [&](int nx, int ny) {
        if (nx >= 0 && nx < size.x && ny >= 0 && ny < size.y) {
            const uint32_t t = texels[static_cast<size_t>(ny) * size.x + nx];
            if (Alpha(t) == 255)
                found = t;
        }
    };
    look(x - 1, y);
    look(x + 1, y);
    look(x, y - 1);
    look(x, y + 1);
    return found;
}

// Transparent texels touching the piece take a neighbour's colour, the
// more neighbours the more opaque; the thin ones fade out in steps.
void PUZZLE_PIECES_SYSTEM::SmoothAlpha(unsigned long texture)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    uint32_t* t = gfx.TextureLock(texture);
    if (t == nullptr)
        return;
    const JST::iPOINT size = gfx.GetTextureWH(texture);
    std::vector<JST::iPOINT> thin;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            uint32_t& texel = t[static_cast<size_t>(y) * size.x + x];
            if (Alpha(texel) != 0)
                continue;
            const int k = OpaqueAround(t, size, x, y);
            if (k == 1)
                thin.push_back({x, y});
            else if (k == 2)
                texel = WithAlpha(GetAnyPix(t, size, y, x), 230);
            else if (k >= 3)
                texel = GetAnyPix(t, size, y, x);
        }
    }
    for (int a = 210; a >= 30; a -= 20) {
        for (const JST::iPOINT p : thin) {
            uint32_t& texel = t[static_cast<size_t>(p.y) * size.x + p.x];
            if (Alpha(texel) == 0 && GetPowerPixel(t, size, p.y, p.x, static_cast<unsigned char>(a + 20)) > 0)
                texel = WithAlpha(GetAnyPix(t, size, p.y, p.x), static_cast<uint32_t>(a));
        }
    }
    gfx.TextureUnlock(texture);
}

} // namespace GAME
