#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CutPuzzle.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;

// The grid, the lattice, the tabs and the outlines are the layout's
// (CUT_LAYOUT_test), the border ring the board's (PUZZLE_BOARD_test).

TEST(PuzzleCut, PlainGridWithoutDistortion)
{
    CutPuzzle p(400, 300, 3);  // cells 100 x 100
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = p.Cut();
    ASSERT_EQ(puzzle.board.pieces.size(), 12u);
    const GAME::BOARD_PIECE& piece = *puzzle.board.pieces[5];
    ASSERT_NE(puzzle.Drawn(piece), nullptr);
    EXPECT_EQ(p.gfx.gfx.GetTextureW(puzzle.Drawn(piece)->sprite->GetTexture()), 100 + 2 * 30 + 1);
    EXPECT_EQ(puzzle.layout.Outline(1, 1)[0], JST::iPOINT(-50, -50));
    EXPECT_EQ(puzzle.board.borderRing.size(), 10u);
    for (const GAME::BOARD_PIECE* each : puzzle.board.pieces)
        EXPECT_EQ(each->rotation, 0);
}

// One cut's observable result: piece textures, rotations, places.
struct CUT_RESULT {
    std::vector<std::vector<uint32_t>> textures;
    std::vector<int> numbers;
    bool operator==(const CUT_RESULT&) const = default;
};

CUT_RESULT CutOnce(float distortion)
{
    CutPuzzle p(480, 360, 4, distortion, true);
    EXPECT_TRUE(p.gfx.ok);
    CUT_RESULT r;
    const GAME::PUZZLE_PIECES_SYSTEM& puzzle = p.Cut();
    for (const GAME::BOARD_PIECE* piece : puzzle.board.pieces) {
        r.textures.push_back(p.Texels(puzzle.Drawn(*piece)->sprite->GetTexture()));
        r.numbers.insert(r.numbers.end(), {piece->rotation, piece->destX, piece->destY, piece->GetPosX(),
                                           piece->GetPosY(), piece->speedX, piece->speedY});
    }
    return r;
}

TEST(PuzzleCut, SameSettingsSamePieces)
{
    const CUT_RESULT first = CutOnce(0.7f);
    EXPECT_EQ(first, CutOnce(0.7f));
    EXPECT_EQ(CutOnce(2.0f), CutOnce(1.0f));  // more than 1 is 1
    EXPECT_FALSE(first == CutOnce(1.0f));
    std::vector<int> rotations;
    for (size_t i = 0; i < first.numbers.size(); i += 7)
        rotations.push_back(first.numbers[i]);
    EXPECT_NE(std::count(rotations.begin(), rotations.end(), rotations[0]), static_cast<long>(rotations.size()));
}

TEST(PuzzleCut, PiecesStartOffScreenAndRestInPlayArea)
{
    CutPuzzle p(480, 360, 4, 0.5f);
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = p.Cut();
    for (const GAME::BOARD_PIECE* piece : puzzle.board.pieces) {
        const int x = piece->GetPosX(), y = piece->GetPosY();
        EXPECT_TRUE(x < 0 || x > 1024 || y < 0 || y > 768) << x << "," << y;
        EXPECT_GE(piece->destX, puzzle.board.left + piece->cellW / 2);
        EXPECT_LE(piece->destX, puzzle.board.right - piece->cellW / 2);
        EXPECT_GE(piece->destY, puzzle.board.top + piece->cellH / 2);
        EXPECT_LE(piece->destY, puzzle.board.bottom - piece->cellH / 2);
    }
    EXPECT_FLOAT_EQ(puzzle.waveStep, 0.8f / (puzzle.board.columns + puzzle.board.rows - 2));
    EXPECT_EQ(puzzle.flashCount, 12);
    EXPECT_EQ(puzzle.board.joinsMissing, puzzle.board.columns * puzzle.board.rows);
}

// Where texel (u, v) of a piece texture lies in the picture.
struct PIECE_MAP {
    int offsetX, offsetY;
};

PIECE_MAP MapOf(const PUZZLE_PIECES_SYSTEM& puzzle, const GAME::BOARD_PIECE& piece, JST::iPOINT pieceSize)
{
    const int cellX = piece.cellW * piece.column + piece.cellW / 2;
    const int cellY = piece.cellH * piece.row + piece.cellH / 2;
    (void)puzzle;
    return {pieceSize.x - cellX - pieceSize.x / 2, pieceSize.y - cellY - pieceSize.y / 2};
}

struct COVER_CASE {
    int w, h, count;
    float distortion;
};

// How many pieces show each picture texel at least at the given alpha.
std::vector<int> Coverage(CutPuzzle& p, int w, int h, uint32_t alpha)
{
    std::vector<int> shown(static_cast<size_t>(w) * h, 0);
    for (const GAME::BOARD_PIECE* piece : p.puzzle->board.pieces) {
        const unsigned long t = p.puzzle->Drawn(*piece)->sprite->GetTexture();
        const JST::iPOINT size = p.gfx.gfx.GetTextureWH(t);
        const PIECE_MAP m = MapOf(*p.puzzle, *piece, {size.x - 1, size.y - 1});
        const std::vector<uint32_t> texels = p.Texels(t);
        for (int v = 0; v < size.y; ++v)
            for (int u = 0; u < size.x; ++u) {
                const int x = u - m.offsetX, y = v - m.offsetY;
                if (x >= 0 && y >= 0 && x < w && y < h && (texels[static_cast<size_t>(v) * size.x + u] >> 24) >= alpha)
                    ++shown[static_cast<size_t>(y) * w + x];
            }
    }
    return shown;
}

// Each texel of the picture is opaque in exactly one piece: nothing lost to
// a leak or a gap. The cut lines go into every piece they border; their
// crossings, which no fill reaches, are covered by the soft outline; a
// texel walled in by a line on three sides may be taken by both pieces.
TEST(PuzzleCut, EveryTexelInExactlyOnePiece)
{
    const COVER_CASE cases[] = {
        {400, 300, 3, 0.0f}, {480, 360, 4, 1.0f}, {600, 800, 5, 0.6f}, {640, 360, 9, 1.0f}, {997, 571, 7, 0.8f},
    };
    for (const COVER_CASE& c : cases) {
        CutPuzzle p(c.w, c.h, c.count, c.distortion);
        ASSERT_TRUE(p.gfx.ok);
        p.Cut();
        const std::vector<uint32_t> mask = p.Texels(p.puzzle->grid->GetTexture());
        const auto line = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < c.w && y < c.h && (mask[static_cast<size_t>(y) * c.w + x] >> 24) == 0;
        };
        const std::vector<int> opaque = Coverage(p, c.w, c.h, 254);
        const std::vector<int> shown = Coverage(p, c.w, c.h, 230);
        int lost = 0, doubled = 0, linesLost = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const size_t i = static_cast<size_t>(y) * c.w + x;
                if (line(x, y)) {
                    linesLost += shown[i] == 0;
                    continue;
                }
                lost += opaque[i] == 0;
                const bool walledIn = line(x - 1, y) + line(x + 1, y) + line(x, y - 1) + line(x, y + 1) >= 3;
                doubled += opaque[i] > 1 && !walledIn;
            }
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + " by " + std::to_string(c.count);
        EXPECT_EQ(lost, 0) << name;
        EXPECT_EQ(doubled, 0) << name;
        EXPECT_EQ(linesLost, 0) << name;
    }
}

TEST(PuzzleCut, PreviewLinesAreThreeTexelsWide)
{
    CutPuzzle p(400, 300, 3);
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = *p.puzzle;
    puzzle.DrawGrid(0xFFFFFFFF, 1, 0);
    const std::vector<uint32_t> t = p.Texels(puzzle.grid->GetTexture());
    const auto at = [&](int x, int y) { return t[static_cast<size_t>(y) * 400 + x]; };
    int white = 0, sides = 0, clear = 0, other = 0;
    for (int y = 1; y < 299; ++y)
        for (int x = 1; x < 399; ++x) {
            const uint32_t v = at(x, y);
            const bool nextToWhite = at(x - 1, y) == 0xFFFFFFFFu || at(x + 1, y) == 0xFFFFFFFFu ||
                                     at(x, y - 1) == 0xFFFFFFFFu || at(x, y + 1) == 0xFFFFFFFFu;
            white += v == 0xFFFFFFFFu;
            sides += v == 0x77FFFFFFu && nextToWhite;
            clear += v == 0x00FFFFFFu && !nextToWhite;
            other += v != 0xFFFFFFFFu && !(v == 0x77FFFFFFu && nextToWhite) && !(v == 0x00FFFFFFu && !nextToWhite);
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(white, 5 * 300);  // five inner edges of at least 300 texels
    EXPECT_GT(sides, white);
    EXPECT_GT(clear, sides);  // the lines cover little of the preview
    EXPECT_EQ(at(50, 50), 0x00FFFFFFu);
}

} // namespace
