// Whole puzzles assembled through the game's own frame and platform input,
// as a player would: fly-in, picking, turning, dragging, dropping, joins,
// the frame, the border wave, the win flashes and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "CaptureStdout.h"
#include "CutPuzzle.h"
#include "GameHarness.h"
#include "PieceHands.h"
#include "PngFile.h"

namespace {

using GAME::BOARD_PIECE;
using GAME::PUZZLE_PIECES_SYSTEM;

// A 3 x 3 puzzle of 100 px cells from a test picture, run by the game's
// frame; every frame's answer and the wave and flash states are recorded.
class PlayTable {
public:
    GameHarness h;
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> owned;
    PUZZLE_PIECES_SYSTEM& puzzle;
    const float frameSeconds = static_cast<float>(h.frameMs) / 1000.0f;
    std::vector<int> codes;
    int maxWave = -1;
    bool waveDone = false;
    int flashesSeen = 0;
    int flashFrames = 0;  // frames while the win flashes ran

    explicit PlayTable(bool rotation) : owned(MakePuzzle(rotation)), puzzle(*owned)
    {
        // Drawn at 15 frames a second: the look has tests of its own.
        h.game.framesPerSecond = 15;
        h.Show([this] { return Update(); }, [this] { puzzle.Render(0); }, [this] { puzzle.PostRender(); });
        puzzle.StartCut();
        Frame();  // cuts
        Frames(2.5f);  // the pieces fly in
    }

    static std::unique_ptr<PUZZLE_PIECES_SYSTEM> MakePuzzle(bool rotation)
    {
        WritePng("picture.png", 300, 300, TestPicture(300, 300));
        auto puzzle = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        CaptureStdout quiet;
        puzzle->Init("picture.png", nullptr, nullptr, 3, 0, rotation, 0.5f, 0);
        return puzzle;
    }

    int Update()
    {
        const int previousFlashes = puzzle.flashCount;
        const int r = puzzle.Update(0, 0.0f);
        codes.push_back(r);
        maxWave = std::max(maxWave, puzzle.board.waveIndex);
        waveDone |= puzzle.board.waveIndex == -2;
        flashesSeen += std::max(0, previousFlashes - puzzle.flashCount);
        flashFrames += puzzle.board.flashIndex >= 0;
        return r;
    }
    int Frame()
    {
        h.Frame();
        return h.lastResult;
    }
    void Frames(float seconds) { h.Wait(seconds); }

    PieceHands hands{h, puzzle};

    BOARD_PIECE& At(int place) { return hands.At(place); }
    void TurnUpright(BOARD_PIECE& piece) { hands.TurnUpright(piece); }
    void Drag(BOARD_PIECE& piece, int x, int y) { hands.Drag(piece, x, y); }
    void PlaceBeside(int place, int neighbour, int dx, int dy) { hands.PlaceBeside(place, neighbour, dx, dy); }

    void Assemble()
    {
        TurnUpright(At(0));
        Drag(At(0), 300, 250);
        // Around the frame clockwise, then the middle.
        PlaceBeside(1, 0, 1, 0);
        PlaceBeside(2, 1, 1, 0);
        PlaceBeside(5, 2, 0, 1);
        PlaceBeside(8, 5, 0, 1);
        PlaceBeside(7, 8, -1, 0);
        PlaceBeside(6, 7, -1, 0);
        EXPECT_EQ(puzzle.board.waveIndex, -1);
        PlaceBeside(3, 6, 0, -1);
        EXPECT_TRUE(puzzle.board.FrameComplete());
        Frames(2.0f);  // the frame settles home, the border wave runs
        EXPECT_EQ(maxWave, 7);
        EXPECT_TRUE(waveDone);
        PlaceBeside(4, 1, 0, 1);
    }

    void CheckWin()
    {
        EXPECT_EQ(puzzle.board.joinsMissing, 1);
        EXPECT_EQ(puzzle.board.joinsMade, 8);
        EXPECT_GE(puzzle.board.flashIndex, 0) << "the win flashes run";
        int frames = 0;
        while (Frame() != 54 && frames++ < 1000) {
        }
        EXPECT_EQ(flashesSeen, 12);
        // The winning join's own flash, then twelve random ones 0.3 s apart.
        EXPECT_NEAR(static_cast<float>(flashFrames) * frameSeconds, 13 * 0.3f, 0.1f);
        EXPECT_TRUE(puzzle.won);
        ASSERT_TRUE(puzzle.winRecord);
        EXPECT_EQ((*puzzle.winRecord)[GAME::REG::PIECES], 9);
        EXPECT_EQ((*puzzle.winRecord)[GAME::REG::SCORE], puzzle.board.score);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 54), 1);
        // Nothing lost: one group, every piece exactly at its place.
        const BOARD_PIECE& corner = At(0);
        for (const BOARD_PIECE* piece : puzzle.board.pieces) {
            EXPECT_EQ(piece->group, corner.group);
            EXPECT_EQ(piece->GetPosX() - corner.GetPosX(), 100 * piece->column);
            EXPECT_EQ(piece->GetPosY() - corner.GetPosY(), 100 * piece->row);
        }
        // The finished frame went to the picture's place.
        EXPECT_EQ(corner.GetPosX(), 512 - 150 + 50);
        EXPECT_EQ(corner.GetPosY(), 384 - 150 + 50);
    }
};

TEST(PlayThrough, AssembleWithoutTurning)
{
    PlayTable t(false);
    ASSERT_TRUE(t.h.ok);
    ASSERT_EQ(t.puzzle.board.pieces.size(), 9u);
    for (const BOARD_PIECE* piece : t.puzzle.board.pieces)
        EXPECT_EQ(piece->rotation, 0);
    t.puzzle.savePath = t.h.dir.Path("resumed.sav");
    WritePng(t.puzzle.savePath, 1, 1, 0u);
    t.Assemble();
    EXPECT_GT(t.puzzle.board.score, 8 * 12);
    t.CheckWin();
    // What the win brings to the player's totals (the controller awards
    // it), and the save it was resumed from is gone.
    const GAME::WIN_FIGURES won = t.puzzle.board.Figures();
    EXPECT_EQ(won.frameSize, 9);
    EXPECT_EQ(won.pieces, 9);
    EXPECT_EQ(won.score, t.puzzle.board.score);
    EXPECT_EQ(GAME::WIN_FIGURES::WholeSeconds(won.playTime), static_cast<int>(t.puzzle.board.playTime));
    EXPECT_FALSE(won.pocketUsed || won.hintUsed || won.sortUsed);
    EXPECT_FALSE(std::filesystem::exists(t.puzzle.savePath));
}

TEST(PlayThrough, AssembleTurningPiecesWithTheRightButton)
{
    PlayTable t(true);
    ASSERT_TRUE(t.h.ok);
    int turned = 0;
    for (const BOARD_PIECE* piece : t.puzzle.board.pieces)
        turned += piece->rotation != 0;
    EXPECT_GE(turned, 3);
    t.Assemble();
    t.CheckWin();
}

} // namespace
