#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CutPuzzle.h"
#include "GAME/puzzle/GRID_PREVIEW.h"

using GAME::GRID_PREVIEW;

namespace {

GRID_PREVIEW::RESULT WaitFor(GRID_PREVIEW& g)
{
    for (;;)
        if (std::optional<GRID_PREVIEW::RESULT> r = g.Take())
            return std::move(*r);
}

} // namespace

// The set-up preview built off the frame thread shows exactly the grid the
// frame thread would have drawn for the same options.
TEST(GRID_PREVIEW, TheBuiltGridIsTheOneDrawnOnTheFrameThread)
{
    CutPuzzle p(424, 238, 3);
    ASSERT_TRUE(p.gfx.ok);
    GAME::PUZZLE_PIECES_SYSTEM& e = *p.puzzle;
    for (const auto& [count, distortion] : std::vector<std::pair<int, float>>{{4, 0.0f}, {9, 0.6f}}) {
        e.SetOptions(count, distortion, false, 0);
        e.DrawGrid(0xFFFFFFFFu, 1, 0);
        const std::vector<uint32_t> drawn = p.Texels(e.grid->GetTexture());
        const int cols = e.board.columns, rows = e.board.rows;
        e.SetOptions(3, 0.0f, false, 0);
        e.DrawGrid(0xFFFFFFFFu, 1, 0);
        e.SetOptions(count, distortion, false, 0);
        e.RequestGrid(0xFFFFFFFFu);
        while (!e.TakeGrid()) {
        }
        EXPECT_EQ(e.board.columns, cols);
        EXPECT_EQ(e.board.rows, rows);
        EXPECT_TRUE(p.Texels(e.grid->GetTexture()) == drawn) << count;
    }
}

// While a build runs, only the newest wish is kept for the next one.
TEST(GRID_PREVIEW, WishesMadeDuringABuildCollapseIntoTheLast)
{
    GRID_PREVIEW g;
    const JST::iPOINT size{848, 477};
    g.Request(size, 25, 0.3f, 0xFFFFFFFFu);
    g.Request(size, 4, 0.3f, 0xFFFFFFFFu);
    g.Request(size, 7, 0.3f, 0xFFFFFFFFu);
    EXPECT_EQ(WaitFor(g).count, 25);
    const GRID_PREVIEW::RESULT last = WaitFor(g);
    EXPECT_EQ(last.count, 7);
    EXPECT_EQ(last.layout.rows, 7);
    EXPECT_FALSE(g.Busy());
    EXPECT_FALSE(g.Take());
}
