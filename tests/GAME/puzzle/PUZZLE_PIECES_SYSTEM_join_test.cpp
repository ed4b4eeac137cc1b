#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CaptureStdout.h"
#include "CutPuzzle.h"
#include "GAME/shared/Sounds.h"
#include "WavFile.h"

namespace {

using GAME::BOARD_PIECE;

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
        p.Play();
        ASSERT_EQ(puzzle.board.columns, 5);
        ASSERT_EQ(puzzle.board.rows, 4);
        for (BOARD_PIECE* piece : puzzle.board.pieces)
            piece->SetPos(-1000 - 200 * piece->column, -1000 - 200 * piece->row);  // far apart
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

    BOARD_PIECE& At(int place) { return *puzzle.board.pieces[place]; }
    int Index(int place) { return puzzle.board.IndexOf(puzzle.board.pieces[place]); }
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
        puzzle.board.timeSinceJoin += seconds;
        puzzle.board.playTime += seconds;
    }
    // Places joined beforehand into one group, laid out exactly.
    void Group(std::initializer_list<int> places, int group)
    {
        for (int place : places) {
            At(place).group = group;
            Put(place, 300 + 100 * At(place).column, 300 + 100 * At(place).row);
        }
        puzzle.board.groupCounter = std::max(puzzle.board.groupCounter, group);
        puzzle.board.SwapStrUp(group, false);
    }
    bool Played(const std::unique_ptr<QAL::ST_A>& s) const { return s->channel >= 0; }
};

// The rules themselves are the board's (PUZZLE_BOARD_test); here, what the
// play field makes of a join.

TEST_F(Joining, JoinIsHeardAndShown)
{
    Wait(20.0f);
    Put(0, 200, 200);
    Put(1, 300, 200);
    EXPECT_TRUE(Drop(0));
    EXPECT_EQ(puzzle.board.score, 12);
    EXPECT_EQ(puzzle.scoreView.target, 12) << "the score rolls to it";
    EXPECT_TRUE(Played(lo)) << "a single piece joined";
    EXPECT_FALSE(Played(hi) || Played(mi));
    EXPECT_EQ(puzzle.effects.size(), 2u) << "the points float up, a trail runs to the score";
    EXPECT_TRUE(puzzle.board.events.empty()) << "all told";
    // A second join before the next frame is silent.
    lo->channel = -1;
    Put(2, 400, 203);
    EXPECT_TRUE(Drop(2));
    EXPECT_FALSE(Played(lo) || Played(mi) || Played(hi));
    EXPECT_EQ(puzzle.effects.size(), 4u);
}

TEST_F(Joining, BigGroupPlaysTheHighChime)
{
    Group({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 7);  // two rows: 10 pieces
    puzzle.board.joinsMissing = 11;
    Wait(0.5f);
    Put(10, 300, 502);  // under place 5
    EXPECT_TRUE(Drop(10));
    EXPECT_TRUE(Played(hi));
    EXPECT_EQ(puzzle.scoreView.target, 56);
}

TEST_F(Joining, LastJoinCompletesThePicture)
{
    std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    Group(all, 4);
    puzzle.board.joinsMissing = 2;
    puzzle.board.borderParts = 1;
    puzzle.board.frameSize = 19;
    Wait(100.0f);
    Put(19, 700, 603);
    EXPECT_TRUE(Drop(19));
    EXPECT_EQ(puzzle.board.joinsMissing, 1);
    EXPECT_TRUE(Played(win));
    EXPECT_EQ(puzzle.board.flashIndex, 0);
    p.gfx.game.timer.delta = 0.01f;
    EXPECT_EQ(puzzle.Update(0, 0.0f), 1) << "the controller hears the picture is complete";
}

TEST_F(Joining, QuickPlaceFindsHomeInThePictureOnTheScreen)
{
    // The picture is centred on the 1024 x 768 screen.
    const int homeX = 512 - 250 + 50 + 2 * 100, homeY = 384 - 200 + 50 + 100;
    Put(7, homeX + 30, homeY);
    EXPECT_TRUE(puzzle.TestFastCollector(Index(7)));
    EXPECT_TRUE(At(7).locked);
    EXPECT_EQ(At(7).GetPosX(), homeX);
    EXPECT_EQ(At(7).GetPosY(), homeY);
}

TEST_F(Joining, EveryFrameOfPlayRealignsGroups)
{
    Group({6, 7, 11}, 3);
    At(7).Move(2.6f, -1.0f);
    At(11).Move(-3.0f, 4.0f);
    p.gfx.game.timer.delta = 0.01f;
    {
        CaptureStdout quiet;
        puzzle.Update(0, 0.0f);
    }
    EXPECT_EQ(At(7).GetPosX() - At(6).GetPosX(), 100);
    EXPECT_EQ(At(7).GetPosY(), At(6).GetPosY());
    EXPECT_EQ(At(11).GetPosY() - At(6).GetPosY(), 100);
    EXPECT_EQ(At(11).GetPosX(), At(6).GetPosX());
}

TEST_F(Joining, PiecesReadAsTheBoardHasThem)
{
    // One drawn piece for each of the board's, by place.
    ASSERT_EQ(puzzle.drawn.size(), puzzle.board.pieces.size());
    for (const BOARD_PIECE* piece : puzzle.board.pieces) {
        ASSERT_NE(puzzle.Drawn(*piece), nullptr);
        EXPECT_EQ(&puzzle.Drawn(*piece)->Shown(), piece);
    }
    const BOARD_PIECE stranger = At(3);  // the same state, but not the board's
    EXPECT_EQ(puzzle.Drawn(stranger), nullptr);
    Group({12, 13}, 6);
    puzzle.board.SwapStrDown(6, 0, true);
    EXPECT_EQ(puzzle.board.order.front(), &At(12));
    EXPECT_EQ(puzzle.board.order[1], &At(13));
    EXPECT_EQ(*puzzle.board.order.rbegin(), puzzle.board.order.back());
    EXPECT_EQ(std::count_if(puzzle.board.order.begin(), puzzle.board.order.end(),
                            [](const BOARD_PIECE* piece) { return piece->group == 6; }),
              2);
    // What the board moves, the sprite shows when drawn.
    puzzle.board.PieceMove(0, 7.0f, 0.0f);
    p.gfx.Frame(0xFF000000, [&] { puzzle.Drawn(At(12))->Render(); });
    EXPECT_EQ(puzzle.Drawn(At(12))->sprite->pos.x, At(12).GetPos().x);
}

} // namespace
