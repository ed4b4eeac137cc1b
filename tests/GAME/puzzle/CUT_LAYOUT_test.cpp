// The cut's geometry as a pure function of picture size, piece count and
// distortion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "GAME/puzzle/CUT_LAYOUT.h"

namespace {

using GAME::CUT_LAYOUT;

TEST(CutLayout, GridSizeFromPictureAndCount)
{
    struct CASE {
        int w, h, count;
        int columns, rows, cw, ch;
    } cases[] = {
        {1024, 768, 6, 8, 6, 128, 128},   // landscape: the count runs down the side
        {600, 800, 6, 6, 8, 100, 100},    // portrait: the count runs across
        {500, 500, 4, 4, 4, 125, 125},    // square counts as portrait
        {1920, 1080, 25, 44, 25, 44, 43}, // the last column and row are off the cell size
    };
    for (const CASE& c : cases) {
        int cols = 0, rows = 0, cw = 0, ch = 0;
        CUT_LAYOUT::GridSize(c.w, c.h, c.count, cols, rows, cw, ch);
        EXPECT_EQ(cols, c.columns) << c.w << "x" << c.h;
        EXPECT_EQ(rows, c.rows) << c.w << "x" << c.h;
        EXPECT_EQ(cw, c.cw) << c.w << "x" << c.h;
        EXPECT_EQ(ch, c.ch) << c.w << "x" << c.h;
        const CUT_LAYOUT l = CUT_LAYOUT::Make(c.w, c.h, c.count, 0.5f);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.cellH, c.ch);
    }
}

TEST(CutLayout, SizesOfEverything)
{
    const CUT_LAYOUT l = CUT_LAYOUT::Make(1024, 768, 6, 1.0f);  // 8 x 6 cells of 128
    EXPECT_EQ(l.lattice.size(), 9u * 7u);
    EXPECT_EQ(l.vertical.size(), 7u * 6u);
    EXPECT_EQ(l.horizontal.size(), 5u * 8u);
    EXPECT_EQ(l.outlines.size(), 48u * CUT_LAYOUT::OUTLINE_POINTS);
    // Room for the corners' slide (a fifth of a cell each way) and two tabs.
    EXPECT_EQ(l.pieceW, 128 + int(128 * 0.2f) * 2 + int(128 * 0.3f) * 2);
    EXPECT_EQ(l.pieceH, l.pieceW);
    EXPECT_EQ(CUT_LAYOUT::Make(400, 300, 3, 0.0f).pieceW, 100 + 2 * 30) << "no slide without distortion";
    EXPECT_EQ(l.Outline(8, 0), nullptr);
    EXPECT_TRUE(CUT_LAYOUT::Make(0, 300, 3, 0.0f).outlines.empty()) << "no picture, no cut";
}

TEST(CutLayout, SameArgumentsSameLayout)
{
    const CUT_LAYOUT a = CUT_LAYOUT::Make(480, 360, 4, 0.7f);
    EXPECT_TRUE(a == CUT_LAYOUT::Make(480, 360, 4, 0.7f));
    EXPECT_FALSE(a == CUT_LAYOUT::Make(480, 360, 4, 0.6f));
    EXPECT_TRUE(CUT_LAYOUT::Make(480, 360, 4, 2.0f) == CUT_LAYOUT::Make(480, 360, 4, 1.0f))
        << "distortion above 1 counts as 1";
}

TEST(CutLayout, LatticeSlidesAlongTheDiagonalWithStraightEdges)
{
    const CUT_LAYOUT plain = CUT_LAYOUT::Make(480, 360, 4, 0.0f);
    const CUT_LAYOUT l = CUT_LAYOUT::Make(480, 360, 4, 1.0f);  // 5 x 4 (cells 96 x 90)
    int moved = 0;
    for (int j = 0; j <= l.rows; ++j) {
        for (int k = 0; k <= l.columns; ++k) {
            const JST::iPOINT p = l.At(k, j), q = plain.At(k, j);
            EXPECT_EQ(q, JST::iPOINT(k == l.columns ? 480 : 96 * k, j == l.rows ? 360 : 90 * j));
            if (k == 0 || k == l.columns || j == 0 || j == l.rows) {
                EXPECT_TRUE(p.x == q.x || p.y == q.y) << "an edge point slides only along its edge";
                continue;
            }
            EXPECT_LE(std::abs(p.x - q.x), 96 / 5 + 1) << "a fifth of a cell, truncated";
            EXPECT_NEAR(p.x - q.x, p.y - q.y, 1) << "the same slide both ways";
            moved += p.x != q.x;
        }
    }
    EXPECT_GT(moved, 6);
    EXPECT_EQ(l.At(0, 0), JST::iPOINT(0, 0));
    EXPECT_EQ(l.At(l.columns, l.rows), JST::iPOINT(480, 360));
}

TEST(CutLayout, TabMapsOntoEdgeBulgingLeftOrDown)
{
    JST::iPOINT ear[7];
    CUT_LAYOUT::InitPuzzleEar(ear);
    CUT_LAYOUT::ChangeCoordFromVector(100, 0, 100, 200, ear, false);  // top to bottom
    EXPECT_EQ(ear[0].y, 49);  // the normal is a shade off square
    EXPECT_LT(ear[3].x, 100);  // the head to the left
    EXPECT_EQ(ear[3].y, 100);
    EXPECT_EQ(ear[3].x, 100 - 50);

    CUT_LAYOUT::InitPuzzleEar(ear);
    CUT_LAYOUT::ChangeCoordFromVector(0, 100, 200, 100, ear, false);  // left to right
    EXPECT_GT(ear[3].y, 100);  // downward
    CUT_LAYOUT::InitPuzzleEar(ear);
    CUT_LAYOUT::ChangeCoordFromVector(0, 100, 200, 100, ear, true);
    EXPECT_LT(ear[3].y, 100);  // flipped: upward
    EXPECT_LT(ear[1].x, ear[5].x);  // the neck narrower than the head
    EXPECT_GT(ear[2].x, 0);
}

TEST(CutLayout, PlainGridOutlines)
{
    const CUT_LAYOUT l = CUT_LAYOUT::Make(400, 300, 3, 0.0f);  // cells 100 x 100
    // Corners of the outline are the plain grid's, relative to the cell centre.
    const JST::iPOINT* o = l.Outline(1, 1);
    EXPECT_EQ(o[0], JST::iPOINT(-50, -50));
    EXPECT_EQ(o[6], JST::iPOINT(50, -50));
    EXPECT_EQ(o[12], JST::iPOINT(50, 50));
    EXPECT_EQ(o[18], JST::iPOINT(-50, 50));
    // A side on the picture's edge holds the middle of the cell's side.
    const JST::iPOINT* corner = l.Outline(0, 0);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(corner[i], JST::iPOINT(0, -50));
        EXPECT_EQ(corner[18 + i], JST::iPOINT(-50, 0));
    }
    EXPECT_TRUE(l.Border(0, 1) && l.Border(3, 1) && l.Border(2, 2));
    EXPECT_FALSE(l.Border(1, 1));
}

// Every shared edge, with distortion: the piece on the other side holds the
// same points in the opposite order, and its tab bulges into one of them.
TEST(CutLayout, NeighboursShareEveryEdge)
{
    const CUT_LAYOUT l = CUT_LAYOUT::Make(640, 480, 5, 1.0f);
    const auto absolute = [&](int c, int r, int i) {
        const JST::iPOINT centre = l.CellCentre(c, r);
        const JST::iPOINT p = l.Outline(c, r)[i];
        return JST::iPOINT{p.x + centre.x, p.y + centre.y};
    };
    int outward = 0, edges = 0;
    for (int r = 0; r < l.rows; ++r) {
        for (int c = 0; c < l.columns; ++c) {
            for (int i = 0; i < 6; ++i) {
                // The right side's points and corners against the left side of the next piece.
                if (c + 1 < l.columns) {
                    EXPECT_EQ(absolute(c, r, 6 + i), absolute(c + 1, r, i == 0 ? 0 : 24 - i))
                        << c << "," << r << " right " << i;
                }
                // The bottom side's against the top side of the piece below.
                if (r + 1 < l.rows) {
                    EXPECT_EQ(absolute(c, r, 12 + i), absolute(c, r + 1, i == 0 ? 6 : 6 - i))
                        << c << "," << r << " bottom " << i;
                }
            }
            if (c + 1 < l.columns) {
                ++edges;
                // The tab's head (point 3 of the side) against the middle of the side.
                outward += 2 * absolute(c, r, 9).x > absolute(c, r, 6).x + absolute(c, r, 12).x;
            }
        }
    }
    EXPECT_GT(outward, 0) << "some tabs bulge out of the piece";
    EXPECT_LT(outward, edges) << "and some into it";
}

} // namespace
