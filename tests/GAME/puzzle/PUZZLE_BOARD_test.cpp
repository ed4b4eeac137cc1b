// The puzzle's rules on a board alone: no window, no renderer, no sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "CaptureStdout.h"
#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "ST/core/ST_RANDOM.h"

namespace {

using GAME::BOARD_EVENT;
using GAME::BOARD_PIECE;
using GAME::BOARD_TOOLS;
using GAME::CUT_LAYOUT;
using GAME::PUZZLE_BOARD;

// A 5 x 4 puzzle of 100 px cells on a 1024 x 768 table, its pieces far
// apart; laid once, copied for every test and every row of a table.
const PUZZLE_BOARD& Prototype()
{
    static const PUZZLE_BOARD prototype = [] {
        PUZZLE_BOARD b;
        b.SetClip(1024, 768);
        b.Lay(CUT_LAYOUT::Make(500, 400, 4, 0.0f));
        for (BOARD_PIECE* piece : b.pieces)
            piece->SetPos(-1000 - 200 * piece->column, -1000 - 200 * piece->row);
        return b;
    }();
    return prototype;
}

class Board : public ::testing::Test {
protected:
    PUZZLE_BOARD board = Prototype();

    void SetUp() override
    {
        ASSERT_EQ(board.columns, 5);
        ASSERT_EQ(board.rows, 4);
    }

    BOARD_PIECE& At(int place) { return *board.pieces[place]; }
    int Index(int place) { return board.IndexOf(board.pieces[place]); }
    void Put(int place, int x, int y) { At(place).SetPos(x, y); }
    // As the play field drops a piece: joins until nothing more joins.
    bool Drop(int place)
    {
        CaptureStdout quiet;
        bool joined = false;
        while (board.Banzai(Index(place)))
            joined = true;
        return joined;
    }
    void Wait(float seconds) { board.timeSinceJoin += seconds; }
    // Places joined beforehand into one group, laid out exactly.
    void Group(std::initializer_list<int> places, int group)
    {
        for (int place : places) {
            At(place).group = group;
            Put(place, 300 + 100 * At(place).column, 300 + 100 * At(place).row);
        }
        board.groupCounter = std::max(board.groupCounter, group);
        board.SwapStrUp(group, false);
    }
    // The sounds of the joins booked since last asked.
    std::vector<BOARD_EVENT::SOUND> Heard()
    {
        std::vector<BOARD_EVENT::SOUND> sounds;
        for (const BOARD_EVENT& e : board.TakeEvents())
            if (e.kind == BOARD_EVENT::SCORED)
                sounds.push_back(e.sound);
        return sounds;
    }
};

TEST_F(Board, NeighboursJoinExactlyOneCellApart)
{
    Put(6, 500, 500);        // row 1, column 1
    Put(7, 603, 505);        // its right neighbour: 3 px too far, 5 px low
    EXPECT_TRUE(Drop(6));
    EXPECT_EQ(At(6).GetPosX(), 503);
    EXPECT_EQ(At(6).GetPosY(), 505);
    EXPECT_EQ(At(7).GetPosX(), 603);
    EXPECT_EQ(At(6).group, 1);
    EXPECT_EQ(At(7).group, 1);
    EXPECT_EQ(board.joinsMissing, 19);
    EXPECT_EQ(board.droppedGroup, 1);
    EXPECT_EQ(board.glowGroup, 1);
    EXPECT_EQ(Index(6), 0) << "the new group comes to the front";
    EXPECT_EQ(Index(7), 1);
    EXPECT_EQ(At(7).lift, 1.0f);
    EXPECT_EQ(At(7).liftDir, -1) << "and settles";
    // Booked, then met between the two pieces.
    const std::vector<BOARD_EVENT> events = board.TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, BOARD_EVENT::SCORED);
    EXPECT_EQ(events[0].points, board.score);
    EXPECT_EQ(events[1].kind, BOARD_EVENT::JOINED);
    EXPECT_EQ(events[1].points, board.score);
    EXPECT_EQ(events[1].x, 553);
    EXPECT_EQ(events[1].y, 505);
    EXPECT_EQ(events[1].radius, 66);
    EXPECT_FALSE(Drop(6)) << "nothing more to join";
}

TEST_F(Board, OnlyAlignedGridNeighboursOfTheSameTurnJoin)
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
        board = Prototype();
        Put(6, 500, 500);
        Put(c.other, c.x, c.y);
        At(c.other).rotation = c.rotation;
        EXPECT_EQ(Drop(6), c.joins) << c.what;
    }
}

TEST_F(Board, TurnedPieceJoinsWhereItsNeighbourNowLies)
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

TEST_F(Board, FirstJoinAfterTwentySecondsScoresTwelve)
{
    Wait(20.0f);
    Put(0, 200, 200);
    Put(1, 300, 200);
    EXPECT_TRUE(Drop(0));
    EXPECT_EQ(board.score, 12);
    EXPECT_EQ(board.speedSum, 0);
    EXPECT_EQ(board.timeSinceJoin, 0.0f);
    EXPECT_EQ(Heard(), std::vector{BOARD_EVENT::SOUND_LO}) << "a single piece joined";
    EXPECT_EQ(board.quickJoins, 1);
    EXPECT_EQ(board.joinsMade, 1);
    EXPECT_EQ(board.borderParts, 2 * (5 + 4 - 2) - 1) << "two border pieces became one part";
}

TEST_F(Board, BigGroupSoonAfterScoresMoreAndPlaysTheHighChime)
{
    Group({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 7);  // two rows: 10 pieces
    board.joinsMissing = 11;
    Wait(0.5f);
    board.holdTime = 3.0f;
    Put(10, 300, 502);  // under place 5
    EXPECT_TRUE(Drop(10));
    EXPECT_EQ(board.partSum, 11);
    EXPECT_EQ(board.score, 56);  // int(2 / 0.5 * 11 + 12)
    EXPECT_EQ(board.speedSum, 4);
    EXPECT_EQ(board.quickJoins, 0);
    EXPECT_EQ(Heard(), std::vector{BOARD_EVENT::SOUND_HI});
    EXPECT_EQ(At(10).GetPosY(), 500);
    EXPECT_EQ(At(0).group, 8);
    EXPECT_EQ(board.GroupSize(8), 11);
}

TEST_F(Board, TwoGroupsJoiningPlayTheMiddleChime)
{
    Group({5, 6}, 2);
    Group({7, 8}, 3);
    Wait(1.0f);
    Put(7, 503, 403);  // right of 6
    Put(8, 603, 403);
    EXPECT_TRUE(Drop(7));
    EXPECT_EQ(board.partSum, 4);
    EXPECT_EQ(Heard(), std::vector{BOARD_EVENT::SOUND_MI});
}

TEST_F(Board, SecondJoinInTheSameFramePlaysNothingAndDoubles)
{
    Wait(1.0f);
    Put(5, 300, 500);
    Put(7, 500, 500);
    Put(6, 401, 503);  // between its left and right neighbours
    EXPECT_TRUE(Drop(6));
    EXPECT_EQ(board.joinsMade, 2);
    // 2 / 1 * 2 + 12, then the factor 2 for the group of 2 with a single.
    EXPECT_EQ(board.score, 16 + int(2.0f * 3 + 12));
    EXPECT_EQ(At(5).group, At(7).group);
    EXPECT_EQ(At(6).GetPosX() - At(5).GetPosX(), 100);
    EXPECT_EQ(At(7).GetPosX() - At(6).GetPosX(), 100);
    EXPECT_EQ(Heard(), (std::vector{BOARD_EVENT::SOUND_LO, BOARD_EVENT::SOUND_NONE}));
    // Another drop before the next frame: silent.
    Put(10, 300, 600);
    EXPECT_TRUE(Drop(10));
    EXPECT_EQ(Heard(), std::vector{BOARD_EVENT::SOUND_NONE});
    EXPECT_EQ(board.score, 34 + int(2.0f * 4 + 12));
}

TEST_F(Board, GroupDropJoinsAllAroundIt)
{
    Group({6, 7}, 3);
    Put(2, 500, 301);   // above 7
    Put(11, 400, 498);  // below 6
    Put(8, 603, 404);   // right of 7
    {
        CaptureStdout quiet;
        board.GlueNstr(Index(6));
    }
    EXPECT_EQ(board.GroupSize(At(6).group), 5);
    EXPECT_EQ(At(7).GetPosY() - At(2).GetPosY(), 100);
    EXPECT_EQ(At(11).GetPosY() - At(6).GetPosY(), 100);
    EXPECT_EQ(At(8).GetPosX() - At(7).GetPosX(), 100);
    EXPECT_EQ(At(8).GetPosY(), At(7).GetPosY());
}

TEST_F(Board, LastJoinCompletesThePicture)
{
    Group({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 4);
    board.joinsMissing = 2;
    board.borderParts = 1;
    board.frameSize = 19;
    Wait(100.0f);
    const int before = board.score;
    Put(19, 700, 603);
    EXPECT_FALSE(board.Complete());
    EXPECT_TRUE(Drop(19));
    EXPECT_EQ(board.joinsMissing, 1);
    EXPECT_TRUE(board.Complete());
    EXPECT_EQ(board.score - before, int(0.02f * 20 + 12) + 20);
    const std::vector<BOARD_EVENT> events = board.TakeEvents();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const BOARD_EVENT& e) { return e.kind == BOARD_EVENT::WIN; }),
              1);
    EXPECT_EQ(board.flashIndex, 0);
    EXPECT_EQ(board.frameSize, 20);
    EXPECT_EQ(board.waveIndex, -1) << "no border wave once the picture is complete";
}

// The won puzzle's record and what it brings to the trophies, read off the
// board: the play time split into whole hours, minutes and seconds (a time
// no clock can show is held to what an int can), the tools used.
TEST_F(Board, AWinsRecordAndFiguresComeFromTheBoard)
{
    board.score = 4321;
    board.speedSum = 77;
    board.hintsUsed = 2;
    board.frameSize = 20;
    board.quickJoins = 5;
    board.sortUsed = true;
    std::tm day{};
    day.tm_mday = 4;
    day.tm_mon = 0;
    day.tm_year = 127;
    struct Case {
        float playTime;
        int hours, minutes, seconds;
    };
    for (const Case c : {Case{3723.9f, 1, 2, 3}, Case{59.0f, 0, 0, 59}, Case{-5.0f, 0, 0, 0},
                         Case{NAN, 0, 0, 0}, Case{1e12f, 596523, 14, 7}}) {
        board.playTime = c.playTime;
        const GAME::REG r = board.Record(day, true);
        EXPECT_EQ(r[GAME::REG::HOURS], c.hours) << c.playTime;
        EXPECT_EQ(r[GAME::REG::MINUTES], c.minutes) << c.playTime;
        EXPECT_EQ(r[GAME::REG::SECONDS], c.seconds) << c.playTime;
    }
    const GAME::REG r = board.Record(day, false);
    EXPECT_EQ(r[GAME::REG::DAY], 4);
    EXPECT_EQ(r[GAME::REG::MONTH], 1);
    EXPECT_EQ(r[GAME::REG::YEAR], 2027);
    EXPECT_EQ(r[GAME::REG::PIECES], 20);
    EXPECT_EQ(r[GAME::REG::SCORE], 4321);
    EXPECT_EQ(r[GAME::REG::SPEED_SUM], 77);
    EXPECT_EQ(r[GAME::REG::HINTS], 2);
    EXPECT_EQ(r[GAME::REG::ROTATION], 0);
    EXPECT_EQ(board.Record(day, true)[GAME::REG::ROTATION], 1);
    for (int t = GAME::REG::FIRST_TROPHY; t < GAME::REG::COUNT; ++t)
        EXPECT_EQ(r[t], 0) << "the trophies are the player's to award";

    const GAME::WIN_FIGURES f = board.Figures();
    EXPECT_EQ(f.frameSize, 20);
    EXPECT_EQ(f.pieces, 20);
    EXPECT_EQ(f.score, 4321);
    EXPECT_EQ(f.quickJoins, 5);
    EXPECT_TRUE(f.hintUsed);
    EXPECT_TRUE(f.sortUsed);
    EXPECT_FALSE(f.pocketUsed);
}

// Whatever the counters hold (a hostile save reaches them only clamped, but
// the rules must not count on it), a join and a win never overflow: the
// score and the speed sum stop at the most an int holds.
TEST_F(Board, JoinsAndTheWinNeverOverflowTheirCounters)
{
    struct Case {
        const char* what;
        int score, speedSum;
        float sinceJoin;
        int expectedScore;
    } cases[] = {
        {"a score at the top", 2147483640, 0, 100.0f, 2147483647},
        {"a speed sum at the top", 0, 2147483647, 100.0f, 12 + 20},
        {"a join a hair after the last", 0, 0, 1.0e-38f, static_cast<int>(2.0f / 0.001f * 20 + 12) + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board = Prototype();
        Group({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 4);
        board.joinsMissing = 2;
        board.borderParts = 1;
        board.frameSize = 19;
        board.score = c.score;
        board.speedSum = c.speedSum;
        board.timeSinceJoin = c.sinceJoin;
        Put(19, 700, 603);
        EXPECT_TRUE(Drop(19));
        EXPECT_EQ(board.score, c.expectedScore);
        EXPECT_GE(board.speedSum, c.speedSum);
        EXPECT_EQ(board.joinsMissing, 1);
    }
}

TEST_F(Board, ClosingTheFrameEndsBorderOnlyMode)
{
    // All of the border but the top-right corner, joined.
    Group({0, 1, 2, 3, 5, 10, 15, 16, 17, 18, 19, 14, 9}, 2);
    board.borderParts = 2;
    board.borderOnly = true;
    Put(4, 700, 303);
    EXPECT_TRUE(Drop(4));
    EXPECT_TRUE(board.FrameComplete());
    EXPECT_FALSE(board.borderOnly);
    EXPECT_TRUE(board.borderButtonUp);
    EXPECT_EQ(board.frameSize, 14);
    EXPECT_EQ(board.waveIndex, 0) << "the border wave starts";
    // Inner pieces joining the frame add to it; others do not.
    Put(6, 400, 400);
    EXPECT_TRUE(Drop(6));
    EXPECT_EQ(board.frameSize, 15);
    Put(12, 1200, 1200);
    Put(13, 1300, 1200);
    EXPECT_TRUE(Drop(12));
    EXPECT_EQ(board.frameSize, 15);
}

TEST_F(Board, QuickPlaceOnlyNearHomeAndUpright)
{
    const JST::iPOINT corner{312, 234};  // where place 0 lies at home
    const int homeX = corner.x + 2 * 100, homeY = corner.y + 100;
    struct CASE {
        int dx, dy, rotation;
        bool placed;
    } cases[] = {{30, 0, 0, true}, {0, -34, 0, false}, {18, 24, 0, true}, {5, 0, 1, false}};
    for (const CASE& c : cases) {
        board = Prototype();
        BOARD_PIECE& piece = At(7);
        piece.rotation = c.rotation;
        Put(7, homeX + c.dx, homeY + c.dy);
        EXPECT_EQ(board.TestFastCollector(Index(7), corner), c.placed) << c.dx << "," << c.dy;
        EXPECT_EQ(piece.locked, c.placed);
        if (c.placed) {
            EXPECT_EQ(piece.GetPosX(), homeX);
            EXPECT_EQ(piece.GetPosY(), homeY);
        }
    }
    // A group goes home and is locked whole.
    board = Prototype();
    Group({7, 8}, 3);
    Put(7, homeX + 10, homeY);
    Put(8, homeX + 110, homeY);
    EXPECT_TRUE(board.TestFastCollector(Index(7), corner));
    EXPECT_TRUE(At(8).locked);
    EXPECT_EQ(At(8).GetPosX(), homeX + 100);
}

TEST_F(Board, GroupOrderOperationsKeepMembersTogether)
{
    Group({0, 1}, 5);
    Group({12, 13}, 6);
    board.SwapStrDown(6, 0, true);
    EXPECT_EQ(Index(12), 0);
    EXPECT_EQ(Index(13), 1);
    EXPECT_EQ(At(12).liftDir, 1);
    board.SwapStrUp(6, true);
    const int n = static_cast<int>(board.order.size());
    EXPECT_EQ(Index(13), n - 1);
    EXPECT_EQ(Index(12), n - 2);
    EXPECT_EQ(At(13).liftDir, -1);
    // A single piece goes just above the groups at the bottom.
    const int at = Index(9);
    EXPECT_EQ(board.SwapDown(at), n - 4);
    EXPECT_EQ(Index(9), n - 5);
    EXPECT_EQ(board.SwapDown(Index(0)), Index(0) + 1) << "grouped pieces stay";
    // Selecting a group takes its run of members.
    EXPECT_EQ(board.VidelStr(Index(13)), n);
    EXPECT_TRUE(At(12).selected && At(13).selected);
    EXPECT_FALSE(At(0).selected);
    board.SwapVstr();
    EXPECT_EQ(Index(12), 0);
    board.ResetAllocation();
    EXPECT_FALSE(At(12).selected);
    board.ToFront(Index(19));
    EXPECT_EQ(Index(19), 0);
}

TEST_F(Board, FinishedFrameStaysAtTheBottom)
{
    Group({0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19}, 9);
    board.borderParts = 1;
    Group({6, 7}, 10);
    board.SwapStrUp(10, false);
    const int n = static_cast<int>(board.order.size());
    EXPECT_EQ(Index(7), n - 15) << "in front of the 14 frame pieces";
    // The frame does not move with ordinary group moves.
    board.MoveStr(9, 10.0f, 0.0f);
    EXPECT_EQ(At(0).GetPosX(), 300);
    board.MoveStr(9, 10.0f, 0.0f, true);
    EXPECT_EQ(At(0).GetPosX(), 310);
}

TEST_F(Board, GroupRealignsToExactSpacing)
{
    Group({6, 7, 11}, 3);
    At(7).Move(2.6f, -1.0f);
    At(11).Move(-3.0f, 4.0f);
    board.Debug();
    EXPECT_EQ(At(7).GetPosX() - At(6).GetPosX(), 100);
    EXPECT_EQ(At(7).GetPosY(), At(6).GetPosY());
    EXPECT_EQ(At(11).GetPosY() - At(6).GetPosY(), 100);
    EXPECT_EQ(At(11).GetPosX(), At(6).GetPosX());
}

TEST_F(Board, SelectedLoosePieceKeepsInsideThePlayArea)
{
    At(3).selected = true;
    At(4).selected = true;
    Put(3, 100, 300);  // at the left edge of the play area less half a cell
    Put(4, 500, 300);
    board.MoveVstr(-20.0f, 10.0f);
    EXPECT_EQ(At(3).GetPosX(), 100) << "x held";
    EXPECT_EQ(At(3).GetPosY(), 310);
    EXPECT_EQ(At(4).GetPosX(), 480);
    board.MoveVstr(20.0f, 0.0f);
    EXPECT_EQ(At(3).GetPosX(), 120) << "moving back in is fine";
}

TEST_F(Board, UpkeepLandsTheDroppedGroupAndPushesStraysBack)
{
    Group({6, 7}, 3);
    board.SwapStrDown(3, 0, true);
    board.droppedGroup = 3;
    At(6).lift = At(7).lift = 0.05f;
    At(6).liftDir = At(7).liftDir = -1;
    Put(0, 60, 400);  // its centre left of the play area less half a cell
    board.Upkeep(0.05f, nullptr);
    EXPECT_EQ(board.droppedGroup, -1) << "landed";
    EXPECT_EQ(Index(7), static_cast<int>(board.order.size()) - 1) << "and gone to the back";
    EXPECT_FLOAT_EQ(At(0).GetPos().x, 110.0f) << "1000 px a second back onto the table";
    // In the pocket, a piece is pushed back from the pocket's far edges.
    At(1).inPocket = 1;
    Put(1, 250, 50);
    const JST::iPOINT pocket{200, 300};
    board.Upkeep(0.01f, &pocket);
    EXPECT_FLOAT_EQ(At(1).GetPos().x, 240.0f);
    EXPECT_FLOAT_EQ(At(1).GetPos().y, 50.0f);
    // Lifted, as in the hand over the open pocket, it stays under the pointer.
    At(1).liftDir = 1;
    board.Upkeep(0.01f, &pocket);
    EXPECT_FLOAT_EQ(At(1).GetPos().x, 240.0f);
}

// A smaller screen: a loose piece keeps its place relative to the table, a
// group moves as one and stays exactly spaced, the pocket's pieces stay.
TEST_F(Board, RefitKeepsPiecesWhereTheyLayOnTheTable)
{
    board.SetClip(1920, 1080);  // the table 50 .. 1870 x 50 .. 1030
    Put(0, 1870, 1030);         // its far corner
    Put(1, 960, 540);
    Group({6, 7}, 1);           // at (400, 400) and (500, 400)
    At(6).Move(900.0f, 0.0f);
    At(7).Move(900.0f, 0.0f);
    Put(2, 30, 30);
    At(2).inPocket = 1;
    board.Refit(1024, 768);     // the table 50 .. 974 x 50 .. 718
    EXPECT_EQ(board.right, 974);
    EXPECT_EQ(board.bottom, 718);
    EXPECT_EQ(At(0).GetPosX(), 974);
    EXPECT_EQ(At(0).GetPosY(), 718);
    EXPECT_NEAR(At(1).GetPos().x, 50.0f + 910.0f * 924.0f / 1820.0f, 1.0f);
    EXPECT_EQ(At(7).GetPos().x - At(6).GetPos().x, 100.0f) << "the group as one";
    EXPECT_NEAR((At(6).GetPos().x + At(7).GetPos().x) / 2.0f, 50.0f + 1300.0f * 924.0f / 1820.0f, 1.0f);
    EXPECT_EQ(At(2).GetPosX(), 30) << "the pocket's piece stays";
}

// The places of the pieces that glow.
std::vector<int> Glowing(const PUZZLE_BOARD& b)
{
    std::vector<int> places;
    for (const BOARD_PIECE* p : b.pieces)
        if (p->glow)
            places.push_back(p->row * b.columns + p->column);
    return places;
}

bool GridNeighbours(const BOARD_PIECE& a, const BOARD_PIECE& b)
{
    return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

TEST_F(Board, HintShowsTwoLooseNeighboursAtTheFront)
{
    QAL::ST_RANDOM random;
    random.Seed(7.0f);
    ASSERT_EQ(board.Hint(random, false), BOARD_TOOLS::HINT_FOUND);
    const std::vector<int> glowing = Glowing(board);
    ASSERT_EQ(glowing.size(), 2u);
    const BOARD_PIECE& first = At(board.hint1Row * 5 + board.hint1Col);
    const BOARD_PIECE& second = At(board.hint2Row * 5 + board.hint2Col);
    EXPECT_TRUE(GridNeighbours(first, second));
    EXPECT_TRUE(first.glow && second.glow);
    EXPECT_TRUE(board.IsHinted(first) && board.IsHinted(second));
    EXPECT_EQ(board.order[0], &second) << "both at the front, the partner on top";
    EXPECT_EQ(board.order[1], &first);
    EXPECT_EQ(board.hintsUsed, 1);
    // The next one starts off the last first piece's row and column.
    ASSERT_EQ(board.Hint(random, false), BOARD_TOOLS::HINT_FOUND);
    const BOARD_PIECE& next = *board.order[1];
    EXPECT_NE(next.row, first.row);
    EXPECT_NE(next.column, first.column);
    EXPECT_EQ(Glowing(board).size(), 2u) << "the last hint's glow is gone";
    EXPECT_EQ(board.hintsUsed, 2);
    board.HelpOff();
    EXPECT_FALSE(board.IsHinted(next));
}

// What the hint must never show, each case on a fresh board.
TEST(BoardHint, NeverShowsWhatCannotJoinNow)
{
    struct CASE {
        const char* what;
        void (*set)(PUZZLE_BOARD&);
        bool pocketOpen;
        BOARD_TOOLS::HINT want;
    };
    const CASE cases[] = {
        {"the picture is complete", [](PUZZLE_BOARD& b) { b.joinsMissing = 1; }, false,
         BOARD_TOOLS::HINT_NOTHING_LEFT},
        {"all in the closed pocket",
         [](PUZZLE_BOARD& b) {
             for (BOARD_PIECE* p : b.pieces)
                 p->inPocket = 1;
         },
         false, BOARD_TOOLS::HINT_NONE_FOUND},
        {"all in the open pocket",
         [](PUZZLE_BOARD& b) {
             for (BOARD_PIECE* p : b.pieces)
                 p->inPocket = 1;
         },
         true, BOARD_TOOLS::HINT_FOUND},
        {"all joined in one group but the last",
         [](PUZZLE_BOARD& b) {
             for (BOARD_PIECE* p : b.pieces)
                 p->group = p == b.pieces.back() ? 0 : 3;
         },
         false, BOARD_TOOLS::HINT_FOUND},
    };
    for (const CASE& c : cases) {
        PUZZLE_BOARD b = Prototype();
        c.set(b);
        QAL::ST_RANDOM random;
        random.Seed(3.0f);
        EXPECT_EQ(b.Hint(random, c.pocketOpen), c.want) << c.what;
        const std::vector<int> glowing = Glowing(b);
        EXPECT_EQ(glowing.size(), c.want == BOARD_TOOLS::HINT_FOUND ? 2u : 0u) << c.what;
        EXPECT_EQ(b.hintsUsed, c.want == BOARD_TOOLS::HINT_FOUND ? 1 : 0) << c.what;
        if (glowing.size() == 2) {
            EXPECT_TRUE(GridNeighbours(*b.pieces[glowing[0]], *b.pieces[glowing[1]])) << c.what;
            EXPECT_TRUE(b.pieces[glowing[0]]->group == 0 || b.pieces[glowing[1]]->group == 0) << c.what;
        }
    }
}

TEST(BoardHint, BorderOnlyShowsOnlyBorderPieces)
{
    for (float seed = 1.0f; seed < 20.0f; seed += 1.0f) {
        PUZZLE_BOARD b = Prototype();
        b.borderOnly = true;
        QAL::ST_RANDOM random;
        random.Seed(seed);
        if (b.Hint(random, false) != BOARD_TOOLS::HINT_FOUND)
            continue;
        for (int place : Glowing(b))
            EXPECT_TRUE(b.pieces[place]->border) << "seed " << seed << ", place " << place;
    }
}

// Sorting deals the loose pieces into the quarters around the centre and
// the corner pieces into the corners; groups and the pocket's stay put.
TEST_F(Board, SortDealsLoosePiecesIntoTheQuartersAndCornersIntoTheCorners)
{
    Group({6, 7}, 2);
    At(8).inPocket = 1;
    const int stay[3] = {6, 7, 8};
    std::vector<std::pair<int, int>> before;
    for (int place : stay)
        before.push_back({At(place).destX, At(place).destY});
    QAL::ST_RANDOM random;
    random.Seed(5.0f);
    const JST::iPOINT centre{512, 384};
    board.Sort(random, centre);
    EXPECT_TRUE(board.sortUsed);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((std::pair<int, int>{At(stay[i]).destX, At(stay[i]).destY}), before[i]) << stay[i];
    const int cw = 100;
    int quarters[4] = {0, 0, 0, 0};
    for (const BOARD_PIECE* p : board.pieces) {
        const int place = p->row * 5 + p->column;
        if (place == 6 || place == 7 || place == 8)
            continue;
        EXPECT_GE(p->destX, board.left + cw) << place;
        EXPECT_LE(p->destX, board.right - cw) << place;
        EXPECT_GE(p->destY, board.top + cw) << place;
        EXPECT_LE(p->destY, board.bottom - cw) << place;
        ++quarters[(p->destX > centre.x ? 1 : 0) + (p->destY > centre.y ? 2 : 0)];
    }
    for (int q : quarters)
        EXPECT_GE(q, 3) << "every quarter gets its share";
    EXPECT_EQ((std::pair<int, int>{At(0).destX, At(0).destY}), (std::pair<int, int>{board.left + cw, board.top + cw}));
    EXPECT_EQ((std::pair<int, int>{At(19).destX, At(19).destY}),
              (std::pair<int, int>{board.right - cw, board.bottom - cw}));
}

TEST(BoardCounters, LoadedPuzzleRecountsFromItsGroups)
{
    PUZZLE_BOARD board = Prototype();
    // As a save file leaves it: the whole frame joined, two inner pieces too.
    for (int place : {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19})
        board.pieces[place]->group = 3;
    board.pieces[6]->group = board.pieces[7]->group = 4;
    board.joinsMade = 14;
    board.score = 321;
    board.ResetRegistr(true);
    EXPECT_EQ(board.joinsMissing, 20 - 14);
    EXPECT_EQ(board.borderParts, 1);
    EXPECT_EQ(board.frameSize, 14);
    EXPECT_EQ(board.waveIndex, -2) << "no border wave for a loaded frame";
    EXPECT_EQ(board.score, 321);
    EXPECT_EQ(board.order.back()->group, 3) << "the frame lies at the bottom";
    EXPECT_EQ(board.order[board.order.size() - 15]->group, 4);

    board.ResetRegistr(false);
    EXPECT_EQ(board.joinsMissing, 20);
    EXPECT_EQ(board.borderParts, 14);
    EXPECT_EQ(board.score, 0);
    EXPECT_EQ(board.joinsMade, 0);
}

TEST(BoardLay, PiecesAtHomeAndTheBorderRingClockwise)
{
    PUZZLE_BOARD board;
    board.Lay(CUT_LAYOUT::Make(400, 300, 3, 0.0f));  // 4 x 3
    ASSERT_EQ(board.pieces.size(), 12u);
    std::vector<int> places;
    for (const BOARD_PIECE* piece : board.borderRing)
        places.push_back(piece->row * board.columns + piece->column);
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 7, 11, 10, 9, 8, 4}));
    const BOARD_PIECE& p = *board.pieces[6];  // row 1, column 2
    EXPECT_EQ(p.GetPosX(), 250);
    EXPECT_EQ(p.GetPosY(), 150);
    EXPECT_EQ(p.speedX, 0);
    EXPECT_FALSE(p.border);
    EXPECT_EQ(p.outline->Count(), CUT_LAYOUT::OUTLINE_POINTS);
    EXPECT_EQ(board.joinsMissing, 12);
    EXPECT_EQ(board.borderParts, 10);
    EXPECT_EQ(board.order.front(), board.pieces.front());
}

// Scattered for play: every piece rests inside the play area, waits outside
// the screen, flies in, and turns only when turns are allowed; a seed gives
// the same scatter again.
TEST(BoardLay, ScatterSendsEveryPieceFromOutsideTheScreenOntoTheTable)
{
    const auto scatter = [](bool turns, float seed) {
        PUZZLE_BOARD b;
        b.SetClip(1024, 768);
        b.Lay(CUT_LAYOUT::Make(500, 400, 4, 0.3f));
        QAL::ST_RANDOM random;
        random.Seed(seed);
        b.Scatter(random, turns, {1024, 768});
        return b;
    };
    for (bool turns : {false, true}) {
        const PUZZLE_BOARD b = scatter(turns, 0.0f);
        int turned = 0;
        for (const BOARD_PIECE* p : b.pieces) {
            EXPECT_GE(p->destX, b.left + p->cellW / 2);
            EXPECT_LE(p->destX, b.right - p->cellW / 2);
            EXPECT_GE(p->destY, b.top + p->cellH / 2);
            EXPECT_LE(p->destY, b.bottom - p->cellH / 2);
            const float dx = p->GetPos().x - 512.0f, dy = p->GetPos().y - 384.0f;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 512.0f + 200.0f, 2.0f) << "waits on the circle";
            EXPECT_TRUE(p->speedX != 0 || p->speedY != 0) << "flies in";
            EXPECT_NEAR(p->angle, static_cast<float>(p->rotation) * BOARD_PIECE::QUARTER, 1e-4);
            turned += p->rotation != 0 ? 1 : 0;
        }
        EXPECT_EQ(turned > 0, turns);
        EXPECT_EQ(b.joinsMissing, 20) << "laid, not played";
    }
    const PUZZLE_BOARD once = scatter(true, 9.0f), again = scatter(true, 9.0f);
    for (size_t i = 0; i < once.pieces.size(); ++i) {
        EXPECT_EQ(once.pieces[i]->destX, again.pieces[i]->destX);
        EXPECT_EQ(once.pieces[i]->rotation, again.pieces[i]->rotation);
        EXPECT_EQ(once.pieces[i]->outline->head->x, again.pieces[i]->outline->head->x);
    }
}

// A save's board part goes out and comes back on a fresh cut: pieces where
// they were, turned and grouped, groups under the loose pieces; what the
// file cannot be trusted with is put right.
TEST_F(Board, StoredStateComesBackOnAFreshCut)
{
    for (int place = 0; place < 20; ++place)
        Put(place, 100 + 40 * At(place).column, 100 + 30 * At(place).row);
    Group({6, 7, 11}, 4);
    At(12).SetPos(400, 300);
    At(12).rotation = 2;
    At(3).inPocket = 1;
    At(3).SetPos(40, 30);
    board.score = 77;
    board.joinsMade = 2;
    board.playTime = 12.5f;
    board.hintsUsed = 3;
    board.sortUsed = true;
    board.groupCounter = 4;
    GAME::BOARD_STATE saved;
    board.Store(saved);
    ASSERT_EQ(saved.pieces.size(), 20u);
    EXPECT_EQ(saved.pieces[12].rotation, 2);
    EXPECT_TRUE(saved.pieces[3].inPocket);
    EXPECT_EQ(saved.score, 77);

    PUZZLE_BOARD fresh = Prototype();
    const JST::iPOINT pocket{200, 100};
    {
        CaptureStdout quiet;
        fresh.Restore(saved, &pocket);
    }
    for (int place = 0; place < 20; ++place) {
        const BOARD_PIECE& p = *fresh.pieces[place];
        EXPECT_EQ(p.GetPos().x, saved.pieces[place].x) << place;
        EXPECT_EQ(p.group, saved.pieces[place].group) << place;
        EXPECT_EQ(p.speedX, 0) << place;
    }
    EXPECT_NEAR(fresh.pieces[12]->angle, 2 * BOARD_PIECE::QUARTER, 1e-4);
    EXPECT_EQ(fresh.pieces[3]->inPocket, 1);
    EXPECT_EQ(fresh.score, 77);
    EXPECT_EQ(fresh.playTime, 12.5f);
    EXPECT_EQ(fresh.hintsUsed, 3);
    EXPECT_TRUE(fresh.sortUsed);
    EXPECT_EQ(fresh.joinsMissing, 18) << "recounted from the parts: 17 loose pieces and one group";
    const std::vector<int> order = fresh.OrderPlaces();
    EXPECT_EQ(std::vector<int>(order.end() - 3, order.end()), (std::vector<int>{6, 7, 11})) << "the group at the back";

    // A damaged save: pieces off the table, a group number the counter
    // never gave out, too few pieces.
    saved.pieces[0] = {-5000.0f, 9000.0f, 1, 9, false};
    saved.pieces[3] = {999.0f, -20.0f, 0, 0, true};
    saved.pieces.resize(19);
    saved.groupCounter = 2;
    PUZZLE_BOARD damaged = Prototype();
    {
        CaptureStdout quiet;
        damaged.Restore(saved, &pocket);
    }
    EXPECT_EQ(damaged.pieces[0]->GetPosX(), damaged.left);
    EXPECT_EQ(damaged.pieces[0]->GetPosY(), damaged.bottom);
    EXPECT_EQ(damaged.pieces[3]->GetPosX(), 200) << "inside the pocket";
    EXPECT_EQ(damaged.pieces[3]->GetPosY(), 0);
    EXPECT_EQ(damaged.groupCounter, 9) << "never below a group on the table";
    EXPECT_EQ(damaged.pieces[19]->GetPosX(), damaged.pieces[19]->destX) << "the missing piece where the cut put it";
}

TEST(BoardCopy, IsTheSameStateOnItsOwnPieces)
{
    PUZZLE_BOARD a = Prototype();
    a.pieces[6]->SetPos(500, 500);
    a.pieces[7]->SetPos(603, 505);
    {
        CaptureStdout quiet;
        ASSERT_TRUE(a.Banzai(a.IndexOf(a.pieces[6])));
    }
    const PUZZLE_BOARD b = a;
    EXPECT_EQ(b.OrderPlaces(), a.OrderPlaces());
    EXPECT_EQ(b.OrderPlaces().front(), 6);
    EXPECT_EQ(b.score, a.score);
    EXPECT_EQ(b.events, a.events);
    ASSERT_EQ(b.borderRing.size(), a.borderRing.size());
    EXPECT_EQ(b.borderRing[3], b.pieces[3]);
    for (size_t i = 0; i < a.pieces.size(); ++i) {
        EXPECT_NE(b.pieces[i], a.pieces[i]);
        EXPECT_EQ(b.pieces[i]->group, a.pieces[i]->group);
        EXPECT_EQ(b.pieces[i]->GetPos().x, a.pieces[i]->GetPos().x);
        EXPECT_EQ(b.pieces[i]->GetPos().y, a.pieces[i]->GetPos().y);
        ASSERT_NE(b.pieces[i]->outline, nullptr);
        EXPECT_NE(b.pieces[i]->outline.get(), a.pieces[i]->outline.get());
        EXPECT_EQ(b.pieces[i]->outline->head->x, a.pieces[i]->outline->head->x);
    }
    a.pieces[6]->Move(5.0f, 0.0f);
    EXPECT_EQ(b.pieces[6]->GetPosX(), 503) << "the copy keeps its own";
    // The drawing order goes out as places and comes back.
    PUZZLE_BOARD c = Prototype();
    c.SetOrderPlaces(b.OrderPlaces());
    EXPECT_EQ(c.OrderPlaces(), b.OrderPlaces());
}

} // namespace

// ---- the player's hands ------------------------------------------------------

namespace {

using DID = GAME::BOARD_HANDS::DID;
using GAME::POCKET_SIGHT;

POCKET_SIGHT Pocket(bool open)
{
    POCKET_SIGHT s;
    s.present = true;
    s.open = open;
    s.slide = open ? JST::fPOINT{0.0f, 0.0f} : JST::fPOINT{-500.0f, -400.0f};
    s.size = {600, 460};
    return s;
}

} // namespace

TEST_F(Board, HandsTakeTheTopmostPieceCarryItAndDroppingItJoins)
{
    const POCKET_SIGHT none;
    QAL::ST_RANDOM random;
    Put(6, 500, 500);
    Put(7, 700, 505);
    Put(12, 705, 505);  // under 7: later places lie further back
    EXPECT_EQ(board.PickUp({700, 505}, false, false, none), (DID{DID::PICK_UP, false, false}));
    EXPECT_EQ(board.hands.held, 1);
    EXPECT_EQ(Index(7), 0) << "to the front";
    EXPECT_EQ(At(7).liftDir, 1);
    board.Drag({650, 510});
    EXPECT_EQ(At(7).GetPosX(), 650);
    EXPECT_EQ(At(7).GetPosY(), 510);
    board.Drag({603, 505});
    CaptureStdout quiet;
    EXPECT_EQ(board.Drop(false, nullptr, none, random), (DID{DID::PUT, true, false})) << "a join puts the hint away";
    EXPECT_EQ(board.hands.held, 0);
    EXPECT_NE(At(7).group, 0);
    EXPECT_EQ(At(6).group, At(7).group);
    const std::vector<BOARD_EVENT> events = board.TakeEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const BOARD_EVENT& e) { return e.kind == BOARD_EVENT::JOINED; }));

    // The group goes up whole, and a drop far from anything joins nothing.
    const int group = At(6).group;
    EXPECT_EQ(board.PickUp({500, 500}, false, false, none).sound, DID::PICK_UP);
    EXPECT_EQ(board.glowGroup, group);
    board.Drag({300, 300});
    EXPECT_EQ(board.Drop(false, nullptr, none, random), (DID{DID::PUT, false, false}));
    EXPECT_EQ(At(6).GetPosX() + 100, At(7).GetPosX()) << "moved as one";
    EXPECT_EQ(At(6).GetPosY(), At(7).GetPosY());
    EXPECT_EQ(board.droppedGroup, group);
}

// What a press takes nothing of: the band starts instead, but not over the
// closed pocket, nor when the pocket's help is due first.
TEST_F(Board, PressesThatTakeNothing)
{
    struct Case {
        const char* what;
        void (*set)(PUZZLE_BOARD&);
        JST::iPOINT at;
        bool overPocket, helpDue;
        bool band;
        DID did;
    };
    const Case cases[] = {
        {"an empty table", [](PUZZLE_BOARD&) {}, {300, 300}, false, false, true, {}},
        {"an empty spot over the closed pocket", [](PUZZLE_BOARD&) {}, {30, 30}, true, false, false, {}},
        {"a placed piece",
         [](PUZZLE_BOARD& b) {
             b.pieces[6]->SetPos(500, 500);
             b.pieces[6]->locked = true;
         },
         {500, 500}, false, false, true, {}},
        {"a table piece from over the pocket", [](PUZZLE_BOARD& b) { b.pieces[6]->SetPos(500, 500); },
         {500, 500}, true, false, true, {}},
        {"a piece while the pocket's help is due", [](PUZZLE_BOARD& b) { b.pieces[6]->SetPos(500, 500); },
         {500, 500}, false, true, false, {DID::SILENT, false, true}},
        {"a piece in the closed pocket",
         [](PUZZLE_BOARD& b) {
             b.pieces[6]->SetPos(500, 500);
             b.pieces[6]->inPocket = 1;
         },
         {0, 100}, true, false, false, {}},
        {"the finished frame",
         [](PUZZLE_BOARD& b) {
             for (int place : {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19}) {
                 b.pieces[place]->group = 2;
                 b.pieces[place]->SetPos(300 + 100 * b.pieces[place]->column, 200 + 100 * b.pieces[place]->row);
             }
             b.borderParts = 1;
         },
         {300, 200}, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board = Prototype();
        c.set(board);
        EXPECT_EQ(board.PickUp(c.at, c.overPocket, c.helpDue, Pocket(false)), c.did);
        EXPECT_EQ(board.hands.held, 0);
        EXPECT_EQ(board.hands.selecting, c.band);
        EXPECT_EQ(board.hands.bandInPocket, c.overPocket);
    }
}

// The band selects what it covers on its own side of the pocket, groups
// whole; one part alone is no selection.
TEST_F(Board, TheBandSelectsWhatItCoversOnItsSideOfThePocket)
{
    const POCKET_SIGHT open = Pocket(true);
    QAL::ST_RANDOM random;
    Put(6, 300, 300);
    Put(7, 500, 300);
    At(7).inPocket = 1;  // in the open pocket, under the band
    Put(8, 800, 650);    // outside it
    Group({12, 13}, 3);  // 500, 500 and 600, 500
    At(13).SetPos(700, 650);  // its member outside the band comes along
    EXPECT_EQ(board.PickUp({250, 250}, false, false, open), DID{});
    ASSERT_TRUE(board.hands.selecting);
    board.Drag({650, 550});
    board.CheckTheSelection(open);
    const auto selected = [&] {
        std::vector<int> s;
        for (const BOARD_PIECE* p : board.pieces)
            if (p->selected)
                s.push_back(p->row * board.columns + p->column);
        return s;
    };
    EXPECT_EQ(selected(), (std::vector<int>{6, 12, 13}));
    EXPECT_EQ(board.Drop(false, nullptr, open, random), DID{});
    EXPECT_FALSE(board.hands.selecting);
    EXPECT_EQ(selected(), (std::vector<int>{6, 12, 13})) << "kept when it is two parts";

    board.PickUp({250, 250}, false, false, open);
    board.Drag({350, 350});
    board.CheckTheSelection(open);
    EXPECT_EQ(selected(), (std::vector<int>{6}));
    board.Drop(false, nullptr, open, random);
    EXPECT_TRUE(selected().empty()) << "one piece alone";
}

// A piece dropped over the closed pocket lands in it at a random place the
// pocket holds; the open pocket gives it back to the table, and takes the
// loose pieces of a selection, not its groups.
TEST_F(Board, ThePocketTakesPiecesAndGivesThemBack)
{
    QAL::ST_RANDOM random;
    const POCKET_SIGHT closed = Pocket(false), open = Pocket(true);
    Put(6, 500, 500);
    ASSERT_EQ(board.PickUp({500, 500}, false, false, closed).sound, DID::PICK_UP);
    EXPECT_EQ(board.Drop(true, nullptr, closed, random), (DID{DID::PUT, true, false}));
    EXPECT_EQ(At(6).inPocket, 1);
    EXPECT_GE(At(6).GetPosX(), 0);
    EXPECT_LE(At(6).GetPosX(), 600 - 100);
    EXPECT_GE(At(6).GetPosY(), 0);
    EXPECT_LE(At(6).GetPosY(), 460 - 100);
    const JST::iPOINT in{At(6).GetPosX(), At(6).GetPosY()};
    EXPECT_EQ(board.WhoIn(in.x - 500, in.y - 400, closed), 0) << "out of reach in the closed pocket";
    ASSERT_EQ(board.WhoIn(in.x, in.y, open), Index(6) + 1);

    EXPECT_EQ(board.PickUp(in, true, false, open).sound, DID::PICK_UP);
    EXPECT_EQ(At(6).inPocket, 1);
    board.Drag({in.x + 300, in.y + 200});
    board.Drop(false, nullptr, open, random);
    EXPECT_EQ(At(6).inPocket, 0) << "back on the table";
    EXPECT_EQ(At(6).GetPosX(), in.x + 300) << "where it was let go: the open pocket moves nothing";

    Put(7, 650, 300);
    Group({12, 13}, 3);
    for (int place : {6, 7, 12, 13})
        At(place).selected = true;
    EXPECT_EQ(board.PickUp({650, 300}, false, false, open).sound, DID::PICK_UP);
    EXPECT_EQ(board.Drop(true, nullptr, open, random), (DID{DID::PUT, true, false}));
    EXPECT_EQ(At(6).inPocket + At(7).inPocket, 2);
    EXPECT_EQ(At(12).inPocket + At(13).inPocket, 0) << "groups stay on the table";
    EXPECT_FALSE(At(6).selected) << "the selection is over";
}

// A right press turns what it can and says so; any turn but of the hint's
// own pieces puts the hint away.
TEST_F(Board, TurnsAndWhatTheySound)
{
    struct Case {
        const char* what;
        void (*set)(PUZZLE_BOARD&);
        DID did;
        bool turning;
    };
    const Case cases[] = {
        {"a loose piece", [](PUZZLE_BOARD&) {}, {DID::TURN, true, false}, true},
        {"the hint's own piece",
         [](PUZZLE_BOARD& b) {
             b.helpActive = true;
             b.hint1Row = 1;
             b.hint1Col = 1;
         },
         {DID::TURN, false, false}, true},
        {"a piece already turning", [](PUZZLE_BOARD& b) { b.pieces[6]->turn = 0.5f; }, {DID::SILENT, true, false},
         true},
        {"the finished frame",
         [](PUZZLE_BOARD& b) {
             b.pieces[0]->group = b.pieces[6]->group = 2;
             b.borderParts = 1;
         },
         {DID::CANNOT_TURN, false, false}, false},
        {"a piece in the closed pocket", [](PUZZLE_BOARD& b) { b.pieces[6]->inPocket = 1; }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board = Prototype();
        Put(6, 500, 500);
        c.set(board);
        // What the closed pocket hides, the hands cannot reach under the pointer.
        EXPECT_EQ(board.Turn({500, 500}, Pocket(false)), c.did);
        EXPECT_EQ(At(6).IsTurning(), c.turning);
    }
    board = Prototype();
    EXPECT_EQ(board.Turn({500, 500}, Pocket(false)), DID{}) << "nothing there, no hint";
    board.helpActive = true;
    EXPECT_EQ(board.Turn({500, 500}, Pocket(false)), (DID{DID::SILENT, true, false}));
    EXPECT_FALSE(board.helpActive);
}
