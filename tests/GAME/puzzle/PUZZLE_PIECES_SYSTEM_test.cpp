#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CaptureStdout.h"
#include "CutPuzzle.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;

constexpr uint32_t kL = 0xFF110000u, kR = 0xFF220000u, kU = 0xFF330000u, kD = 0xFF440000u;

TEST(PieceFinish, AnyPixTakesTheLastOpaqueNeighbour)
{
    // Left, right, up, down around (1, 1); the last match wins.
    std::vector<uint32_t> t = {0, kU, 0, kL, 0, kR, 0, kD, 0};
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetAnyPix(t.data(), {3, 3}, 1, 1), kD);
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetPowerPixel(t.data(), {3, 3}, 1, 1, 255), 4);
    t[7] = 0x80440000u;  // half transparent: not taken
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetAnyPix(t.data(), {3, 3}, 1, 1), kU);
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetPowerPixel(t.data(), {3, 3}, 1, 1, 0x80), 1);
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetAnyPix(t.data(), {3, 3}, 0, 0), kL);  // at the corner
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetPowerPixel(t.data(), {3, 3}, 0, 0, 255), 2);
}

class FinishTexture : public ::testing::Test {
protected:
    GameGfx g{32, 32};

    unsigned long Make(int w, int h, const std::vector<uint32_t>& texels) { return g.Texture(w, h, texels); }
    std::vector<uint32_t> Read(unsigned long t, int count)
    {
        const uint32_t* p = g.gfx.TextureLock(t);
        return std::vector<uint32_t>(p, p + count);
    }
};

TEST_F(FinishTexture, BevelLightsTopLeftAndShadesBottomRight)
{
    ASSERT_TRUE(g.ok);
    const int w = 50;
    std::vector<uint32_t> texels(w * w, 0);
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x)
            texels[y * w + x] = 0xFF808080u;
    const unsigned long t = Make(w, w, texels);
    PUZZLE_PIECES_SYSTEM::DrawBeauty(t, {w, w});
    const std::vector<uint32_t> out = Read(t, w * w);
    const auto grey = [&](int x, int y) { return static_cast<int>(out[y * w + x] & 0xFF); };
    // A 50-texel piece gets the smallest bevel: 2 texels, 20 and 18 brighter,
    // 19 and 18 darker.
    EXPECT_EQ(grey(20, 10), 0x80 + 20);
    EXPECT_EQ(grey(20, 11), 0x80 + 18);
    EXPECT_EQ(grey(10, 20), 0x80 + 20);
    EXPECT_EQ(grey(10, 10), 0x80 + 40);
    EXPECT_EQ(grey(20, 39), 0x80 - 19);
    EXPECT_EQ(grey(20, 38), 0x80 - 18);
    EXPECT_EQ(grey(39, 20), 0x80 - 19);
    EXPECT_EQ(grey(25, 25), 0x80);
    EXPECT_EQ(out[5 * w + 5], 0u);
    EXPECT_EQ(out[25 * w + 25] >> 24, 0xFFu);
}

TEST_F(FinishTexture, OutlineTexelsBecomeOpaque)
{
    ASSERT_TRUE(g.ok);
    const int w = 20;
    std::vector<uint32_t> texels(w * w, 0);
    for (int x = 5; x < 15; ++x) {
        texels[5 * w + x] = 0x00404040u;  // the cut line, copied without alpha
        for (int y = 6; y < 15; ++y)
            texels[y * w + x] = 0xFF404040u;
    }
    texels[19 * w + 10] = 0x00404040u;  // on the last row: only the row scan sees it
    const unsigned long t = Make(w, w, texels);
    PUZZLE_PIECES_SYSTEM::DrawBeauty(t, {w, w});
    const std::vector<uint32_t> out = Read(t, w * w);
    EXPECT_EQ(out[5 * w + 8] >> 24, 255u);
    EXPECT_EQ(out[19 * w + 10] >> 24, 254u);
}

TEST_F(FinishTexture, SoftOutlineFadesOutward)
{
    ASSERT_TRUE(g.ok);
    // X are opaque; the step at (1, 1) has two of them as neighbours.
    //   . . X X
    //   . . X X
    //   . X X X
    //   X X X X
    const uint32_t a = 0xFF0000AAu, b = 0xFF0000BBu, c = 0xFF0000CCu, d = 0xFF0000DDu;
    std::vector<uint32_t> texels = {0, 0, a, a, 0, 0, b, b, 0, c, c, c, d, d, d, d};
    const unsigned long t = Make(4, 4, texels);
    PUZZLE_PIECES_SYSTEM::SmoothAlpha(t);
    const std::vector<uint32_t> out = Read(t, 16);
    EXPECT_EQ(out[1 * 4 + 1], 0xE60000CCu) << "two neighbours: the lower one's colour at 230";
    EXPECT_EQ(out[2 * 4 + 0], 0xE60000DDu);
    EXPECT_EQ(out[0 * 4 + 1], 0xD20000AAu) << "one neighbour next to a 230: 210";
    EXPECT_EQ(out[0 * 4 + 0], 0u);
    EXPECT_EQ(out[1 * 4 + 0], 0u);
}

TEST(PuzzleStages, PreviewThenCutThenPlay)
{
    CutPuzzle p(400, 300, 3);
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = *p.puzzle;
    EXPECT_FLOAT_EQ(puzzle.picture->pos.x, 512.0f);
    EXPECT_FLOAT_EQ(puzzle.picture->pos.y, 384.0f);
    EXPECT_EQ(puzzle.picture->scale.x, 1.0f);
    EXPECT_EQ(puzzle.packName, "");

    puzzle.SetOptions(3, 0.0f, false, 0);
    puzzle.DrawGrid(0xFFFFFFFF, 1, 0);
    puzzle.ShowPreview();
    const auto frame = p.gfx.Frame(0xFF000000, [&] { puzzle.Render(0); });
    const std::vector<uint32_t> picture = TestPicture(400, 300);
    // Picture texel (150, 20), inside a piece, on screen at (312 + 150, 234 + 20).
    EXPECT_EQ(p.gfx.At(frame, 462, 254), picture[20 * 400 + 150]);
    // The cut line over the picture, near white (the filter softens it).
    int light = 0;
    for (int x = 312 + 90; x < 312 + 110; ++x)
        light += (p.gfx.At(frame, x, 254) & 0xFF) > 0xC0 && (p.gfx.At(frame, x, 254) >> 8 & 0xFF) > 0xC0;
    EXPECT_GE(light, 1);
    EXPECT_LE(light, 3);
    EXPECT_TRUE(puzzle.board.pieces.empty());

    puzzle.StartCut();
    {
        CaptureStdout out;
        puzzle.Update(0, 0.0f);
        const std::string log = out.Take();
        EXPECT_NE(log.find("narezator \n"), std::string::npos);
        EXPECT_NE(log.find("Piece system reset ...\n state=4 \nReset ok\n"), std::string::npos);
    }
    EXPECT_EQ(puzzle.Stage(), PUZZLE_PIECES_SYSTEM::STAGE_PLAY);
    EXPECT_EQ(puzzle.board.pieces.size(), 12u);
    EXPECT_EQ(puzzle.board.order.size(), 12u);
    EXPECT_EQ(puzzle.board.order.front(), puzzle.board.pieces.front()) << "appended in place order";
}

TEST(PuzzleStages, TallPictureIsScaledIntoTheAvailableHeight)
{
    CutPuzzle p(400, 900, 3);
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = *p.puzzle;
    // 768 less 38 above and below.
    EXPECT_FLOAT_EQ(puzzle.picture->scale.x, 692.0f * 100.0f / 900.0f / 100.0f);
    EXPECT_EQ(puzzle.grid->scale.y, puzzle.picture->scale.y);
    CaptureStdout quiet;
    puzzle.Init("picture.png", nullptr, nullptr, 3, 600, false, 0.0f, 0);
    EXPECT_FLOAT_EQ(puzzle.picture->scale.y, 524.0f * 100.0f / 900.0f / 100.0f);
    EXPECT_FLOAT_EQ(puzzle.picture->pos.y, 300.0f);
}

TEST(PuzzleStages, MissingPictureCutsNothing)
{
    GameGfx g(64, 64);
    ASSERT_TRUE(g.ok);
    TempDir dir;
    PUZZLE_PIECES_SYSTEM puzzle;
    {
        CaptureStdout quiet;
        puzzle.Init("no-such-picture.png", nullptr, nullptr, 4, 0, true, 1.0f, 0);
        puzzle.StartCut();
        puzzle.Update(0, 0.0f);
    }
    EXPECT_EQ(puzzle.Stage(), PUZZLE_PIECES_SYSTEM::STAGE_PLAY);
    EXPECT_TRUE(puzzle.board.pieces.empty());
    g.Frame(0xFF000000, [&] { puzzle.Render(0); });
}

// The recount itself is the board's (PUZZLE_BOARD_test). Cut but not yet
// in play, the counters start afresh; a restored puzzle in play has them
// recounted from the groups and keeps its points.
TEST(PuzzleCounters, LoadedPuzzleRecountsFromItsGroups)
{
    CutPuzzle p(500, 400, 4);  // 5 x 4
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = p.Cut();
    for (int place : {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19})
        puzzle.board.pieces[place]->group = 3;
    const auto counted = [&] {  // as a save brings them
        puzzle.board.joinsMade = 14;
        puzzle.board.score = 321;
        puzzle.board.playTime = 60.0f;
    };
    counted();
    puzzle.ResetRegistr();
    EXPECT_EQ(puzzle.board.joinsMissing, 20);
    EXPECT_EQ(puzzle.board.score, 0);
    EXPECT_EQ(puzzle.board.playTime, 0.0f);

    counted();
    puzzle.PlayRestored();
    puzzle.ResetRegistr();
    EXPECT_EQ(puzzle.board.joinsMissing, 20 - 14);
    EXPECT_EQ(puzzle.board.borderParts, 1);
    EXPECT_EQ(puzzle.board.score, 321);
    EXPECT_EQ(puzzle.board.playTime, 60.0f);
}

} // namespace
