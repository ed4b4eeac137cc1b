// A puzzle in play drawn from the baked game data: scattered pieces, a
// lifted piece with its shadow, a group glowing after a join, the open
// pocket with pieces in it, a rubber band, the magnifier and the win
// flashes. With KUSOCHKI_SHOTS set to a folder the frames are saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"

namespace fs = std::filesystem;

namespace {

using GAME::BOARD_PIECE;
using GAME::PUZZLE_PIECES_SYSTEM;

constexpr int kScreenW = 1024, kScreenH = 768;

// A puzzle from the baked picture pack, run and drawn by the game's frame.
class Table {
public:
    GameHarness h{GameHarness::OPTIONS{kScreenW, kScreenH}};
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> puzzle;
    QAL::ST_INPUT& in = h.game.input;

    Table(const char* picture, int count, bool rotation)
    {
        if (!h.ok)
            return;
        {
            CaptureStdout quiet;
            puzzle = std::make_unique<PUZZLE_PIECES_SYSTEM>();
            puzzle->Init(picture, GAME::Ctx().res.C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE, count,
                         static_cast<int>(kScreenH * 0.9f), rotation, 1.0f, 0);
        }
        puzzle->SetColored(0xFF6F8FA8u);
        puzzle->StartCut();
        h.game.SetClearColor(static_cast<int>(0xFF202428u));
        h.Show([this] { return puzzle->Update(0, 0.0f); }, [this] { puzzle->Render(0); },
               [this] { puzzle->PostRender(); });
        h.Changed();
        Frame();
    }
    void Frame() { h.Frame(); }
    void Frames(float seconds) { h.Wait(seconds); }
    BOARD_PIECE& At(int place) { return *puzzle->board.pieces[place]; }
    std::vector<uint32_t> Shot(const std::string& name) { return h.Screenshot(name); }
};

// How many pixels of the frame are of a bluish selection tint.
int Bluish(const std::vector<uint32_t>& frame)
{
    int n = 0;
    for (uint32_t c : frame)
        n += (c & 0xFF) > ((c >> 16) & 0xFF) + 60;
    return n;
}

TEST(PlayFieldLook, PuzzleInPlay)
{
    Table t("boats.jpg", 5, true);
    ASSERT_TRUE(t.h.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = *t.puzzle;
    ASSERT_GT(puzzle.board.pieces.size(), 20u);
    t.Frames(2.5f);
    const auto scattered = t.Shot("play_scattered");

    // Two neighbours joined, still glowing; another piece lifted in the hand.
    BOARD_PIECE& a = t.At(0);
    BOARD_PIECE& n = t.At(1);
    a.rotation = n.rotation = 0;
    a.angle = n.angle = 0.0f;
    a.SetPos(300, 420);
    n.SetPos(300 + n.cellW + 2, 423);
    puzzle.board.timeSinceJoin = 3.0f;
    {
        CaptureStdout quiet;
        ASSERT_TRUE(puzzle.Banzai(puzzle.board.IndexOf(&a)));
    }
    t.h.Changed();
    t.Frames(0.2f);
    BOARD_PIECE& lifted = t.At(7);
    const JST::fPOINT at = lifted.GetPos();
    t.h.MoveTo(static_cast<int>(at.x), static_cast<int>(at.y));
    t.h.Press();
    for (int i = 0; i < 35; ++i)
        t.h.MoveTo(static_cast<int>(at.x) + 4 * i, static_cast<int>(at.y) + 2 * i);
    EXPECT_EQ(lifted.lift, 1.0f);
    EXPECT_GE(puzzle.board.glowGroup, 1);
    t.Shot("play_lifted_and_glow");
    t.h.Release();
    t.Frames(0.8f);

    // The pocket open with pieces in it, a rubber band, the magnifier.
    puzzle.pocket->open = true;
    puzzle.pocket->slide = 1;
    for (int place : {10, 11, 12})
        t.At(place).inPocket = 1;
    t.At(10).SetPos(120, 120);
    t.At(11).SetPos(260, 150);
    t.At(12).SetPos(180, 290);
    t.h.Changed();
    t.Frames(0.8f);
    EXPECT_EQ(puzzle.pocket->SlideX(), 0.0f);
    // From the empty margin of the table, across its bottom-right corner.
    t.h.MoveTo(1010, 755);
    t.h.Press();
    t.h.MoveTo(640, 470);
    ASSERT_TRUE(puzzle.board.hands.selecting);
    puzzle.magnifier = true;
    const auto busy = t.Shot("play_pocket_band_magnifier");
    EXPECT_GT(Bluish(busy), Bluish(scattered) + 5000) << "the rubber band tints the table";
    t.h.Release();
}

TEST(PlayFieldLook, WinFlashes)
{
    Table t("cups.jpg", 3, false);
    ASSERT_TRUE(t.h.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = *t.puzzle;
    t.Frames(2.0f);
    // Everything joined at home but the last piece, which then joins.
    const int cw = puzzle.board.pieces[0]->cellW, ch = puzzle.board.pieces[0]->cellH;
    const float w = static_cast<float>(puzzle.picture->size.x) * puzzle.picture->scale.x;
    const float h = static_cast<float>(puzzle.picture->size.y) * puzzle.picture->scale.y;
    const int x0 = static_cast<int>(kScreenW / 2 - w / 2 + cw / 2.0f), y0 = static_cast<int>(kScreenH / 2 - h / 2 + ch / 2.0f);
    const int last = static_cast<int>(puzzle.board.pieces.size()) - 1;
    for (BOARD_PIECE* piece : puzzle.board.pieces) {
        piece->SetPos(x0 + piece->column * cw, y0 + piece->row * ch);
        if (piece != puzzle.board.pieces[last])
            piece->group = 5;
    }
    puzzle.board.groupCounter = 5;
    puzzle.board.joinsMissing = 2;
    puzzle.board.borderParts = 1;
    puzzle.board.frameSize = last;
    puzzle.board.waveIndex = -2;
    puzzle.board.pieces[last]->Move(3.0f, -2.0f);
    {
        CaptureStdout quiet;
        ASSERT_TRUE(puzzle.Banzai(puzzle.board.IndexOf(puzzle.board.pieces[last])));
    }
    ASSERT_EQ(puzzle.board.joinsMissing, 1);
    t.Frames(1.45f);  // the join glow is over; a flash at its brightest
    ASSERT_GE(puzzle.board.flashIndex, 0);
    t.Shot("play_win_flash");
}

} // namespace
