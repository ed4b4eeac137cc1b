#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameGfx.h"
#include "GAME/puzzle/GAMETOOLS.h"

namespace T = GAME::GAMETOOLS;
using JST::iPOINT;

namespace {

constexpr uint32_t kOpaqueGrid = 0xFFFFFFFF;
constexpr uint32_t kCut = 0x00FFFFFF;

// Every picture texel different, so a copy from the wrong place shows.
uint32_t PictureTexel(int x, int y)
{
    return 0xFF000000u | (static_cast<uint32_t>(x * 7 + y * 131) & 0xFFFFFFu);
}

class GameTextures : public testing::Test {
protected:
    GameGfx app;

    unsigned long Picture(int w, int h)
    {
        std::vector<uint32_t> t(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t[static_cast<size_t>(y) * w + x] = PictureTexel(x, y);
        return app.Texture(w, h, t);
    }
    unsigned long Filled(int w, int h, uint32_t colour)
    {
        return app.Texture(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, colour));
    }
    std::vector<uint32_t> Read(unsigned long tex)
    {
        const iPOINT s = app.gfx.GetTextureWH(tex);
        const uint32_t* p = app.gfx.TextureLock(tex);
        std::vector<uint32_t> out(p, p + static_cast<size_t>(s.x) * s.y);
        app.gfx.TextureUnlock(tex);
        return out;
    }
};

// A grid with one closed rectangle of cut lines.
void CutRectangle(GameGfx& app, unsigned long grid, int l, int t, int r, int b)
{
    const iPOINT size = app.gfx.GetTextureWH(grid);
    uint32_t* c = app.gfx.TextureLock(grid);
    T::DrawLineInTex(l, t, r, t, size, c, kCut);
    T::DrawLineInTex(r, t, r, b, size, c, kCut);
    T::DrawLineInTex(r, b, l, b, size, c, kCut);
    T::DrawLineInTex(l, b, l, t, size, c, kCut);
    app.gfx.TextureUnlock(grid);
}

} // namespace

TEST_F(GameTextures, PillAllFillsEveryTexel)
{
    ASSERT_TRUE(app.ok);
    const unsigned long t = Filled(5, 3, 0);
    T::PillAll(0xBBFFFFFF, t);
    EXPECT_EQ(Read(t), std::vector<uint32_t>(15, 0xBBFFFFFFu));
    T::PillAll(0xFF000000, t);
    EXPECT_EQ(Read(t), std::vector<uint32_t>(15, 0xFF000000u));
    T::PillAll(0xFF000000, 987654);  // no such texture: nothing to fill
}

TEST_F(GameTextures, CopyPieceTakesExactlyTheTexelsInsideItsOutline)
{
    ASSERT_TRUE(app.ok);
    const int w = 40, h = 30;
    const unsigned long picture = Picture(w, h);
    const unsigned long grid = Filled(w, h, kOpaqueGrid);
    CutRectangle(app, grid, 10, 5, 25, 20);
    // A 20 x 20 piece around (17, 12) starts at picture texel (7, 2).
    const iPOINT pieceSize{20, 20};
    const int ox = 7, oy = 2;
    const unsigned long piece = Filled(21, 21, 0);
    T::CopyPiece(15, 12, picture, piece, grid, pieceSize, 17, 12);

    const std::vector<uint32_t> a = Read(picture), b = Read(piece);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inside = x > 10 && x < 25 && y > 5 && y < 20;
            const bool side = ((x == 10 || x == 25) && y > 5 && y < 20) || ((y == 5 || y == 20) && x > 10 && x < 25);
            EXPECT_EQ(a[static_cast<size_t>(y) * w + x], inside ? PictureTexel(x, y) & 0xFFFFFF : PictureTexel(x, y));
            const int bx = x - ox, by = y - oy;
            if (bx < 0 || by < 0 || bx > 20 || by > 20) {
                EXPECT_FALSE(inside || side);
                continue;
            }
            const uint32_t expected = inside ? PictureTexel(x, y) : side ? PictureTexel(x, y) & 0xFFFFFF : 0;
            EXPECT_EQ(b[static_cast<size_t>(by) * 21 + bx], expected) << "corners of the outline touch no inner texel";
        }
    }

    // The texels are spoken for: a second fill from the same seed takes none.
    const unsigned long again = Filled(21, 21, 0);
    T::CopyPiece(15, 12, picture, again, grid, pieceSize, 17, 12);
    for (uint32_t texel : Read(again))
        EXPECT_EQ(texel & 0xFF000000u, 0u);
    EXPECT_EQ(Read(picture), a);
}

TEST_F(GameTextures, CopyPieceStaysInsideThePieceTexture)
{
    ASSERT_TRUE(app.ok);
    // No cut lines: only the piece's own bounds stop the fill. A 10 x 10
    // piece around (15, 15) covers picture texels 10 to 19 each way.
    struct Case {
        int texW, texH;
        int right, bottom;  // first picture column and row not taken
    };
    // A 1 x 1 texture holds only (10, 10), which the seed cannot reach.
    const Case cases[] = {{11, 11, 20, 20}, {10, 10, 20, 20}, {4, 6, 14, 16}, {1, 1, 10, 10}, {40, 40, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texW << "x" << c.texH);
        const unsigned long picture = Picture(30, 30);
        const unsigned long grid = Filled(30, 30, kOpaqueGrid);
        const unsigned long piece = Filled(c.texW, c.texH, 0);
        T::CopyPiece(12, 13, picture, piece, grid, {10, 10}, 15, 15);
        const std::vector<uint32_t> a = Read(picture), b = Read(piece);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool taken = x >= 10 && x < c.right && y >= 10 && y < c.bottom;
                ASSERT_EQ(a[static_cast<size_t>(y) * 30 + x] >> 24, taken ? 0u : 0xFFu) << x << "," << y;
                if (x - 10 < c.texW && y - 10 < c.texH && x >= 10 && y >= 10) {
                    ASSERT_EQ(b[static_cast<size_t>(y - 10) * c.texW + x - 10], taken ? PictureTexel(x, y) : 0u)
                        << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GameTextures, CopyPieceIgnoresSeedsOffThePictureAndMismatchedGrids)
{
    ASSERT_TRUE(app.ok);
    const unsigned long picture = Picture(20, 20);
    const std::vector<uint32_t> before = Read(picture);
    const unsigned long grid = Filled(20, 20, kOpaqueGrid);
    const unsigned long piece = Filled(21, 21, 0);
    for (const iPOINT seed : {iPOINT{-5, -5}, iPOINT{40, 3}, iPOINT{3, 400}})
        T::CopyPiece(seed.x, seed.y, picture, piece, grid, {20, 20}, 10, 10);
    EXPECT_EQ(Read(picture), before);

    const unsigned long smallGrid = Filled(10, 10, kOpaqueGrid);
    T::CopyPiece(5, 5, picture, piece, smallGrid, {20, 20}, 10, 10);
    EXPECT_EQ(Read(picture), before) << "a grid that does not match the picture is not read past its end";
    T::CopyPiece(5, 5, picture, 987654, grid, {20, 20}, 10, 10);
    EXPECT_EQ(Read(picture), before);
}

// Far more than 2000 texels on the frontier at once.
TEST_F(GameTextures, CopyPieceFillsAPictureSizedPiece)
{
    ASSERT_TRUE(app.ok);
    const int n = 1500;
    const unsigned long picture = Picture(n, n);
    const unsigned long grid = Filled(n, n, kOpaqueGrid);
    const unsigned long piece = Filled(n + 1, n + 1, 0);
    T::CopyPiece(n / 2, n / 2, picture, piece, grid, {n, n}, n / 2, n / 2);
    const std::vector<uint32_t> a = Read(picture), b = Read(piece), c = Read(grid);
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            const uint32_t got = b[static_cast<size_t>(y) * (n + 1) + x];
            if (x == n || y == n) {
                ASSERT_EQ(got, 0u) << x << "," << y;
                continue;
            }
            const bool frame = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            const bool corner = (x == 0 || x == n - 1) && (y == 0 || y == n - 1);
            const size_t i = static_cast<size_t>(y) * n + x;
            const uint32_t expected = corner ? 0 : frame ? PictureTexel(x, y) & 0xFFFFFF : PictureTexel(x, y);
            ASSERT_EQ(got, expected) << x << "," << y;
            ASSERT_EQ(a[i] >> 24, frame ? 0xFFu : 0u) << x << "," << y;
            ASSERT_EQ(c[i], frame ? kCut : kOpaqueGrid) << "the frame of the grid is closed";
        }
    }
}
