#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CaptureStdout.h"
#include "CutPuzzle.h"
#include "GAME/Sounds.h"
#include "WavFile.h"

namespace {

using GAME::PUZZLE_PIECES;

// A 5 x 4 puzzle of 100 px cells, its pieces put wherever a test wants them,
// and the join sounds as real (silent) sounds that remember being played.
class Joining : public ::testing::Test {
protected:
    CutPuzzle p{500, 400, 4};
    GAME::PUZZLE_PIECES_SYSTEM& puzzle = *p.puzzle;
    const std::string wav = SilentWav(22050);
    std::unique_ptr<QAL::ST_A> hi, mi, lo, win;
    QAL::ST_A* saved[4] = {eConHi, eConMi, eConLo, eLevelWin};

    void SetUp() override
    {
        ASSERT_TRUE(p.gfx.ok);
        CaptureStdout quiet;
        p.Cut();
        ASSERT_EQ(puzzle.columns, 5);
        ASSERT_EQ(puzzle.rows, 4);
        for (PUZZLE_PIECES* piece : puzzle.pieces)
            piece->SetPos(-1000 - 200 * piece->column, -1000 - 200 * piece->row);  // far apart
        puzzle.stage = GAME::PUZZLE_PIECES_SYSTEM::STAGE_PLAY;
        hi = Sound();
        mi = Sound();
        lo = Sound();
        win = Sound();
        eConHi = hi.get();
        eConMi = mi.get();
        eConLo = lo.get();
        eLevelWin = win.get();
    }
    void TearDown() override
    {
        eConHi = saved[0];
        eConMi = saved[1];
        eConLo = saved[2];
        eLevelWin = saved[3];
    }
    std::unique_ptr<QAL::ST_A> Sound() { return std::make_unique<QAL::ST_A>(wav.data(), static_cast<unsigned>(wav.size())); }

    PUZZLE_PIECES& At(int place) { return *puzzle.pieces[place]; }
    int Index(int place) { return puzzle.IndexOf(puzzle.pieces[place]); }
    void Put(int place, int x, int y) { At(place).SetPos(x, y); }
    // As the play field drops a piece: joins until nothing more joins.
    bool Drop(int place)
    {
        CaptureStdout quiet;
        bool joined = false;
        while (puzzle.Banzai(Index(place)))
            joined = true;
        return joined;
    }
    // Time passing in play, the pieces staying where the test put them.
    void Wait(float seconds)
    {
        puzzle.timeSinceJoin += seconds;
        puzzle.playTime += seconds;
    }
    // Places joined beforehand into one group, laid out exactly.
    void Group(std::initializer_list<int> places, int group)
    {
        for (int place : places) {
            At(place).group = group;
            Put(place, 300 + 100 * At(place).column, 300 + 100 * At(place).row);
        }
        puzzle.groupCounter = std::max(puzzle.groupCounter, group);
        puzzle.SwapStrUp(group, false);
    }
    bool Played(const std::unique_ptr<QAL::ST_A>& s) const { return s->channel >= 0; }
};

TEST_F(Joining, NeighboursJoinExactlyOneCellApart)
{
    Put(6, 500, 500);        // row 1, column 1
    Put(7, 603, 505);        // its right neighbour: 3 px too far, 5 px low
    EXPECT_TRUE(Drop(6));
    EXPECT_EQ(At(6).GetPosX(), 503);
    EXPECT_EQ(At(6).GetPosY(), 505);
    EXPECT_EQ(At(7).GetPosX(), 603);
    EXPECT_EQ(At(6).group, 1);
    EXPECT_EQ(At(7).group, 1);
    EXPECT_EQ(puzzle.joinsMissing, 19);
    EXPECT_EQ(puzzle.droppedGroup, 1);
    EXPECT_EQ(puzzle.glowGroup, 1);
    EXPECT_EQ(Index(6), 0) << "the new group comes to the front";
    EXPECT_EQ(Index(7), 1);
    EXPECT_EQ(At(7).lift, 1.0f);
    EXPECT_EQ(At(7).liftDir, -1) << "and settles";
    EXPECT_FALSE(Drop(6)) << "nothing more to join";
}

TEST_F(Joining, OnlyAlignedGridNeighboursOfTheSameTurnJoin)
{
    struct CASE {
        const char* what;
        int other, x, y;
        int rotation;
        bool joins;
    } cases[] = {
        {"10 px misaligned", 7, 600, 510, 0, false},
        {"9 px misaligned", 7, 600, 509, 0, true},
        {"neighbour below", 11, 500, 598, 0, true},
        {"diagonal", 12, 600, 600, 0, false},
        {"not a neighbour", 8, 600, 500, 0, false},
        {"on the wrong side", 7, 400, 500, 0, false},
        {"turned differently", 7, 600, 500, 2, false},
    };
    for (const CASE& c : cases) {
        Joining::TearDown();
        Joining::SetUp();
        Put(6, 500, 500);
        Put(c.other, c.x, c.y);
        At(c.other).rotation = c.rotation;
        EXPECT_EQ(Drop(6), c.joins) << c.what;
    }
}

TEST_F(Joining, TurnedPieceJoinsWhereItsNeighbourNowLies)
{
    // Turned a quarter clockwise, the left neighbour belongs above.
    At(7).rotation = At(6).rotation = 1;
    Put(7, 500, 500);
    Put(6, 700, 500);  // to its left on screen: wrong side
    EXPECT_FALSE(Drop(7));
    Put(6, 500, 400);  // above it
    EXPECT_TRUE(Drop(7));
    EXPECT_EQ(At(7).GetPosY(), 500);
    EXPECT_EQ(At(6).GetPosY(), 400);
}

TEST_F(Joining, FirstJoinAfterTwentySecondsScoresTwelve)
{
    Wait(20.0f);
    Put(0, 200, 200);
    Put(1, 300, 200);
    EXPECT_TRUE(Drop(0));
    EXPECT_EQ(puzzle.score, 12);
    EXPECT_EQ(puzzle.scoreView.target, 12);
    EXPECT_EQ(puzzle.speedSum, 0);
    EXPECT_EQ(puzzle.timeSinceJoin, 0.0f);
    EXPECT_TRUE(Played(lo)) << "a single piece joined";
    EXPECT_FALSE(Played(hi));
    EXPECT_EQ(puzzle.quickJoins, 1);
    EXPECT_EQ(puzzle.joinsMade, 1);
    EXPECT_EQ(puzzle.borderParts, 2 * (5 + 4 - 2) - 1) << "two border pieces became one part";
}

TEST_F(Joining, BigGroupSoonAfterScoresMoreAndPlaysTheHighChime)
{
    Group({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 7);  // two rows: 10 pieces
    puzzle.joinsMissing = 11;
    Wait(0.5f);
    puzzle.holdTime = 3.0f;
    Put(10, 300, 502);  // under place 5
    EXPECT_TRUE(Drop(10));
    EXPECT_EQ(puzzle.partSum, 11);
    EXPECT_EQ(puzzle.score, 56);  // int(2 / 0.5 * 11 + 12)
    EXPECT_EQ(puzzle.speedSum, 4);
    EXPECT_EQ(puzzle.quickJoins, 0);
    EXPECT_TRUE(Played(hi));
    EXPECT_EQ(At(10).GetPosY(), 500);
    EXPECT_EQ(At(0).group, 8);
    EXPECT_EQ(puzzle.GroupSize(8), 11);
}

TEST_F(Joining, SecondJoinInTheSameFramePlaysNothingAndDoubles)
{
    Wait(1.0f);
    Put(5, 300, 500);
    Put(7, 500, 500);
    Put(6, 401, 503);  // between its left and right neighbours
    EXPECT_TRUE(Drop(6));
    EXPECT_EQ(puzzle.joinsMade, 2);
    // 2 / 1 * 2 + 12, then the factor 2 for the group of 2 with a single.
    EXPECT_EQ(puzzle.score, 16 + int(2.0f * 3 + 12));
    EXPECT_EQ(At(5).group, At(7).group);
    EXPECT_EQ(At(6).GetPosX() - At(5).GetPosX(), 100);
    EXPECT_EQ(At(7).GetPosX() - At(6).GetPosX(), 100);
    // Another drop before the next frame: silent.
    lo->channel = mi->channel = hi->channel = -1;
    Put(10, 300, 600);
    EXPECT_TRUE(Drop(10));
    EXPECT_FALSE(Played(lo) || Played(mi) || Played(hi));
    EXPECT_EQ(puzzle.score, 34 + int(2.0f * 4 + 12));
}

TEST_F(Joining, GroupDropJoinsAllAroundIt)
{
    Group({6, 7}, 3);
    Put(2, 500, 301);   // above 7
    Put(11, 400, 498);  // below 6
    Put(8, 603, 404);   // right of 7
    {
        CaptureStdout quiet;
        puzzle.GlueNstr(Index(6));
    }
    EXPECT_EQ(puzzle.GroupSize(At(6).group), 5);
    EXPECT_EQ(At(7).GetPosY() - At(2).GetPosY(), 100);
    EXPECT_EQ(At(11).GetPosY() - At(6).GetPosY(), 100);
    EXPECT_EQ(At(8).GetPosX() - At(7).GetPosX(), 100);
    EXPECT_EQ(At(8).GetPosY(), At(7).GetPosY());
}

TEST_F(Joining, LastJoinCompletesThePicture)
{
    std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    Group(all, 4);
    puzzle.joinsMissing = 2;
    puzzle.borderParts = 1;
    puzzle.frameSize = 19;
    Wait(100.0f);
    const int before = puzzle.score;
    Put(19, 700, 603);
    EXPECT_TRUE(Drop(19));
    EXPECT_EQ(puzzle.joinsMissing, 1);
    EXPECT_EQ(puzzle.score - before, int(0.02f * 20 + 12) + 20);
    EXPECT_TRUE(Played(win));
    EXPECT_EQ(puzzle.flashIndex, 0);
    EXPECT_EQ(puzzle.frameSize, 20);
    EXPECT_EQ(puzzle.waveIndex, -1) << "no border wave once the picture is complete";
    p.gfx.game.timer.delta = 0.01f;
    EXPECT_EQ(puzzle.Update(0, 0.0f), 1) << "the controller hears the picture is complete";
}

TEST_F(Joining, ClosingTheFrameEndsBorderOnlyMode)
{
    // All of the border but the top-right corner, joined.
    Group({0, 1, 2, 3, 5, 10, 15, 16, 17, 18, 19, 14, 9}, 2);
    puzzle.borderParts = 2;
    puzzle.borderOnly = true;
    Put(4, 700, 303);
    EXPECT_TRUE(Drop(4));
    EXPECT_TRUE(puzzle.FrameComplete());
    EXPECT_FALSE(puzzle.borderOnly);
    EXPECT_TRUE(puzzle.borderButtonUp);
    EXPECT_EQ(puzzle.frameSize, 14);
    EXPECT_EQ(puzzle.waveIndex, 0) << "the border wave starts";
    // Inner pieces joining the frame add to it; others do not.
    Put(6, 400, 400);
    EXPECT_TRUE(Drop(6));
    EXPECT_EQ(puzzle.frameSize, 15);
    Put(12, 1200, 1200);
    Put(13, 1300, 1200);
    EXPECT_TRUE(Drop(12));
    EXPECT_EQ(puzzle.frameSize, 15);
}

TEST_F(Joining, QuickPlaceOnlyNearHomeAndUpright)
{
    // The picture is centred on the 1024 x 768 screen.
    const int homeX = 512 - 250 + 50 + 2 * 100, homeY = 384 - 200 + 50 + 100;
    struct CASE {
        int dx, dy, rotation;
        bool placed;
    } cases[] = {{30, 0, 0, true}, {0, -34, 0, false}, {18, 24, 0, true}, {5, 0, 1, false}};
    for (const CASE& c : cases) {
        PUZZLE_PIECES& piece = At(7);
        piece.locked = false;
        piece.rotation = c.rotation;
        Put(7, homeX + c.dx, homeY + c.dy);
        EXPECT_EQ(puzzle.TestFastCollector(Index(7)), c.placed) << c.dx << "," << c.dy;
        EXPECT_EQ(piece.locked, c.placed);
        if (c.placed) {
            EXPECT_EQ(piece.GetPosX(), homeX);
            EXPECT_EQ(piece.GetPosY(), homeY);
        }
    }
}

TEST_F(Joining, GroupOrderOperationsKeepMembersTogether)
{
    Group({0, 1}, 5);
    Group({12, 13}, 6);
    puzzle.SwapStrDown(6, 0, true);
    EXPECT_EQ(Index(12), 0);
    EXPECT_EQ(Index(13), 1);
    EXPECT_EQ(At(12).liftDir, 1);
    puzzle.SwapStrUp(6, true);
    const int n = static_cast<int>(puzzle.order.size());
    EXPECT_EQ(Index(13), n - 1);
    EXPECT_EQ(Index(12), n - 2);
    EXPECT_EQ(At(13).liftDir, -1);
    // A single piece goes just above the groups at the bottom.
    const int at = Index(9);
    EXPECT_EQ(puzzle.SwapDown(at), n - 4);
    EXPECT_EQ(Index(9), n - 5);
    EXPECT_EQ(puzzle.SwapDown(Index(0)), Index(0) + 1) << "grouped pieces stay";
    // Selecting a group takes its run of members.
    EXPECT_EQ(puzzle.VidelStr(Index(13)), n);
    EXPECT_TRUE(At(12).selected && At(13).selected);
    EXPECT_FALSE(At(0).selected);
    puzzle.SwapVstr();
    EXPECT_EQ(Index(12), 0);
    puzzle.ResetAllocation();
    EXPECT_FALSE(At(12).selected);
}

TEST_F(Joining, FinishedFrameStaysAtTheBottom)
{
    Group({0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19}, 9);
    puzzle.borderParts = 1;
    Group({6, 7}, 10);
    puzzle.SwapStrUp(10, false);
    const int n = static_cast<int>(puzzle.order.size());
    EXPECT_EQ(Index(7), n - 15) << "in front of the 14 frame pieces";
    // The frame does not move with ordinary group moves.
    puzzle.MoveStr(9, 10.0f, 0.0f);
    EXPECT_EQ(At(0).GetPosX(), 300);
    puzzle.MoveStr(9, 10.0f, 0.0f, true);
    EXPECT_EQ(At(0).GetPosX(), 310);
}

TEST_F(Joining, GroupRealignsToExactSpacing)
{
    Group({6, 7, 11}, 3);
    At(7).Move(2.6f, -1.0f);
    At(11).Move(-3.0f, 4.0f);
    puzzle.Debug();
    EXPECT_EQ(At(7).GetPosX() - At(6).GetPosX(), 100);
    EXPECT_EQ(At(7).GetPosY(), At(6).GetPosY());
    EXPECT_EQ(At(11).GetPosY() - At(6).GetPosY(), 100);
    EXPECT_EQ(At(11).GetPosX(), At(6).GetPosX());
}

TEST_F(Joining, SelectedLoosePieceKeepsInsideThePlayArea)
{
    puzzle.SetClip(1024, 768);
    At(3).selected = true;
    At(4).selected = true;
    Put(3, 100, 300);  // at the left edge of the play area less half a cell
    Put(4, 500, 300);
    puzzle.MoveVstr(-20.0f, 10.0f);
    EXPECT_EQ(At(3).GetPosX(), 100) << "x held";
    EXPECT_EQ(At(3).GetPosY(), 310);
    EXPECT_EQ(At(4).GetPosX(), 480);
    puzzle.MoveVstr(20.0f, 0.0f);
    EXPECT_EQ(At(3).GetPosX(), 120) << "moving back in is fine";
}

} // namespace
