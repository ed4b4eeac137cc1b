// The play panel's tools on a puzzle in play: what each does to the pieces.
// With KUSOCHKI_SHOTS set, ToolsLook saves a frame of each tool switched on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "CaptureStdout.h"
#include "CutPuzzle.h"
#include "GameHarness.h"
#include "PieceHands.h"
#include "PngFile.h"

namespace {

using GAME::BOARD_PIECE;
using GAME::PUZZLE_PIECES_SYSTEM;

// A 5 x 4 puzzle of 100 px cells in play at 1024 x 768, run by the game's
// frame, its pieces laid out 150 px apart so that none touches another.
class Tools : public ::testing::Test {
public:
    GameHarness h;
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> owned;
    PUZZLE_PIECES_SYSTEM* puzzle = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(h.ok);
        h.game.framesPerSecond = 15;
        WritePng("picture.png", 500, 400, TestPicture(500, 400));
        owned = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        puzzle = owned.get();
        {
            CaptureStdout quiet;
            puzzle->Init("picture.png", nullptr, nullptr, 4, 0, Rotation(), 0.0f, 0);
        }
        h.Show([this] { return puzzle->Update(0, 0.0f); }, [this] { puzzle->Render(0); },
               [this] { puzzle->PostRender(); });
        puzzle->StartCut();
        Frames(1);
        ASSERT_EQ(puzzle->board.pieces.size(), 20u);
        for (BOARD_PIECE* piece : puzzle->board.pieces)
            piece->SetPos(150 + 150 * piece->column, 150 + 130 * piece->row);
        Frames(1);
    }
    virtual bool Rotation() const { return false; }

    void Wait(float seconds)
    {
        CaptureStdout quiet;
        h.Wait(seconds);
    }
    void Frames(int n)
    {
        CaptureStdout quiet;
        for (int i = 0; i < n; ++i)
            h.Frame();
    }
    BOARD_PIECE& At(int place) { return *puzzle->board.pieces[place]; }
    // The pointer comes to rest on the button first, as a hand does.
    void ClickOn(const JSPRITE& button)
    {
        h.MoveTo(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
        h.Press();
        h.Release();
    }
    std::vector<BOARD_PIECE*> Glowing() const
    {
        std::vector<BOARD_PIECE*> g;
        for (BOARD_PIECE* p : puzzle->board.pieces)
            if (p->glow)
                g.push_back(p);
        return g;
    }
    // Places joined beforehand into one group, laid out exactly from (x, y).
    void Group(const std::vector<int>& places, int group, int x, int y)
    {
        for (int place : places) {
            At(place).group = group;
            At(place).SetPos(x + 100 * At(place).column, y + 100 * At(place).row);
        }
        puzzle->board.groupCounter = std::max(puzzle->board.groupCounter, group);
        puzzle->board.SwapStrUp(group, false);
        puzzle->board.joinsMade += static_cast<int>(places.size()) - 1;
        puzzle->board.ResetRegistr(true);
    }
};

TEST_F(Tools, HintMarksTwoLooseNeighboursThatJoinWhenDroppedTogether)
{
    ASSERT_TRUE(puzzle->Help());
    const std::vector<BOARD_PIECE*> g = Glowing();
    ASSERT_EQ(g.size(), 2u);
    const BOARD_PIECE& a = *g[0];
    const BOARD_PIECE& b = *g[1];
    EXPECT_EQ(std::abs(a.row - b.row) + std::abs(a.column - b.column), 1) << "grid neighbours";
    EXPECT_TRUE(puzzle->board.IsHinted(a) && puzzle->board.IsHinted(b));
    EXPECT_EQ(puzzle->board.hintsUsed, 1);
    const std::set<const BOARD_PIECE*> front{puzzle->board.order[0], puzzle->board.order[1]};
    EXPECT_EQ(front, (std::set<const BOARD_PIECE*>{&a, &b})) << "both brought to the front";

    Frames(3);
    EXPECT_TRUE(puzzle->board.helpActive) << "the hint lasts until something ends it";

    PieceHands hands(h, *puzzle);
    const int first = a.row * 5 + a.column, second = b.row * 5 + b.column;
    hands.PlaceBeside(second, first, b.column - a.column, b.row - a.row);
    EXPECT_FALSE(puzzle->board.helpActive) << "the join ends the hint";
    EXPECT_TRUE(Glowing().empty());
}

TEST_F(Tools, NextHintStartsOffTheLastOnesRowsAndColumns)
{
    for (int i = 0; i < 6; ++i) {
        const std::set<int> rows{puzzle->board.hint1Row, puzzle->board.hint2Row};
        const std::set<int> cols{puzzle->board.hint1Col, puzzle->board.hint2Col};
        puzzle->board.HelpOff();
        if (!puzzle->Help())
            continue;
        EXPECT_EQ(rows.count(puzzle->board.hint1Row), 0u) << i;
        EXPECT_EQ(cols.count(puzzle->board.hint1Col), 0u) << i;
    }
}

TEST_F(Tools, HintWithoutAPairToShowFindsNothing)
{
    const struct {
        const char* what;
        std::function<void(Tools&)> make;
    } cases[] = {
        {"every loose piece in the closed pocket",
         [](Tools& t) {
             for (BOARD_PIECE* p : t.puzzle->board.pieces)
                 p->inPocket = 1;
         }},
        {"one join missing", [](Tools& t) { t.puzzle->board.joinsMissing = 1; }},
        {"border only, the border joined, inner pieces hidden",
         [](Tools& t) {
             t.Group({0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19}, 3, 300, 200);
             t.puzzle->board.borderOnly = true;
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.make(*this);
        const int before = puzzle->board.hintsUsed;
        EXPECT_FALSE(puzzle->Help()) << c.what;
        EXPECT_FALSE(puzzle->board.helpActive) << c.what;
        EXPECT_TRUE(Glowing().empty()) << c.what;
        EXPECT_EQ(puzzle->board.hintsUsed, before) << c.what;
    }
}

// With rotation on and off: turned pieces are dealt like the others.
class Sorting : public Tools, public ::testing::WithParamInterface<bool> {
protected:
    bool Rotation() const override { return GetParam(); }
};

TEST_P(Sorting, LoosePiecesLandInTheirQuarterAndNothingElseMoves)
{
    // Two pieces in the pocket, two joined: they stay where they are.
    At(8).inPocket = 1;
    At(8).SetPos(60, 60);
    At(13).inPocket = 1;
    At(13).SetPos(90, 70);
    Group({11, 12}, 7, 400, 300);
    Frames(1);
    std::vector<JST::fPOINT> before;
    for (BOARD_PIECE* p : puzzle->board.pieces)
        before.push_back(p->GetPos());

    puzzle->Sort();
    EXPECT_TRUE(puzzle->board.sortUsed);
    Wait(1.5f);  // they fly for a second

    std::vector<BOARD_PIECE*> loose;
    for (BOARD_PIECE* p : puzzle->board.pieces)
        if (p->inPocket == 0)
            loose.push_back(p);
    const int q = static_cast<int>(loose.size()) / 4 + 1;
    const int cx = 512, cy = 384, cw = 100;
    const int corners[] = {0, 4, 15, 19};
    for (int i = 0; i < static_cast<int>(loose.size()); ++i) {
        const BOARD_PIECE& p = *loose[i];
        const int place = p.row * 5 + p.column;
        const JST::fPOINT at = p.GetPos();
        if (p.group != 0) {
            EXPECT_EQ(at.x, before[place].x);
            EXPECT_EQ(at.y, before[place].y);
            continue;
        }
        // A flight may end up to 5 pixels short.
        EXPECT_GE(at.x, puzzle->board.left + cw - 5) << place;
        EXPECT_LE(at.x, puzzle->board.right - cw + 5) << place;
        EXPECT_GE(at.y, puzzle->board.top + cw - 5) << place;
        EXPECT_LE(at.y, puzzle->board.bottom - cw + 5) << place;
        if (std::find(std::begin(corners), std::end(corners), place) != std::end(corners))
            continue;  // in its corner, below
        const int quarter = i / q;
        EXPECT_EQ(at.x >= cx, quarter % 2 == 1) << place;
        EXPECT_EQ(at.y >= cy, quarter >= 2) << place;
    }
    EXPECT_NEAR(At(0).GetPosX(), puzzle->board.left + cw, 5);
    EXPECT_NEAR(At(0).GetPosY(), puzzle->board.top + cw, 5);
    EXPECT_NEAR(At(19).GetPosX(), puzzle->board.right - cw, 5);
    EXPECT_NEAR(At(19).GetPosY(), puzzle->board.bottom - cw, 5);
    for (int place : {8, 13}) {
        EXPECT_EQ(At(place).GetPos().x, before[place].x) << "in the pocket";
        EXPECT_EQ(At(place).GetPos().y, before[place].y) << "in the pocket";
    }
    const std::set<const BOARD_PIECE*> inOrder(puzzle->board.order.begin(), puzzle->board.order.end());
    EXPECT_EQ(puzzle->board.order.size(), 20u);
    EXPECT_EQ(inOrder, std::set<const BOARD_PIECE*>(puzzle->board.pieces.begin(), puzzle->board.pieces.end()));
}

INSTANTIATE_TEST_SUITE_P(RotationOffAndOn, Sorting, ::testing::Bool());

TEST_F(Tools, BorderOnlyHidesInnerPiecesAndEndsWhenTheFrameCloses)
{
    ASSERT_TRUE(puzzle->SetBorder());
    Wait(1.2f);
    BOARD_PIECE& inner = At(7);
    EXPECT_EQ(inner.alpha, 0.0f) << "faded out";
    PieceHands hands(h, *puzzle);
    JST::iPOINT at{};
    EXPECT_FALSE(hands.Grip(inner, at)) << "not pickable";
    h.MoveTo(inner.GetPosX(), inner.GetPosY());
    h.Press();
    EXPECT_EQ(puzzle->board.hands.held, 0);
    h.Release();
    EXPECT_TRUE(hands.Grip(At(14), at)) << "border pieces are";

    // All the border joined but place 14, which then joins below place 9.
    for (BOARD_PIECE* p : puzzle->board.pieces)
        if (!p->border)
            p->SetPos(900, 650);
    Group({0, 1, 2, 3, 4, 5, 9, 10, 15, 16, 17, 18, 19}, 3, 250, 120);
    At(14).SetPos(850, 200);
    Frames(1);
    ASSERT_FALSE(puzzle->board.FrameComplete());
    hands.PlaceBeside(14, 9, 0, 1);
    Frames(1);
    EXPECT_TRUE(puzzle->board.FrameComplete());
    EXPECT_FALSE(puzzle->board.borderOnly) << "ended by itself";
    EXPECT_TRUE(puzzle->board.borderButtonUp) << "left for the controller, which releases the button";
    Wait(1.2f);
    EXPECT_EQ(inner.alpha, 1.0f) << "inner pieces back";
    EXPECT_FALSE(puzzle->SetBorder()) << "no border view once the frame is done";
    EXPECT_FALSE(puzzle->board.borderOnly);
}

TEST_F(Tools, EveryToggleSwitchesOffWhenPressedAgain)
{
    const struct {
        const char* name;
        bool (PUZZLE_PIECES_SYSTEM::*toggle)();
        bool PUZZLE_PIECES_SYSTEM::*state;
    } toggles[] = {
        {"picture view", &PUZZLE_PIECES_SYSTEM::bShowFrame, &PUZZLE_PIECES_SYSTEM::pictureView},
        {"floating picture", &PUZZLE_PIECES_SYSTEM::bShowLitleFrame, &PUZZLE_PIECES_SYSTEM::litleFrameShown},
        {"magnifier", &PUZZLE_PIECES_SYSTEM::SetMagnifer, &PUZZLE_PIECES_SYSTEM::magnifier},
    };
    for (const auto& t : toggles) {
        EXPECT_TRUE((puzzle->*t.toggle)()) << t.name;
        EXPECT_TRUE(puzzle->*t.state) << t.name;
        Frames(1);
        EXPECT_FALSE((puzzle->*t.toggle)()) << t.name;
        EXPECT_FALSE(puzzle->*t.state) << t.name;
    }
    EXPECT_TRUE(puzzle->SetBorder());
    EXPECT_FALSE(puzzle->SetBorder());
    EXPECT_FALSE(puzzle->board.borderOnly);
}

TEST_F(Tools, DuringTheWinSequenceToolsLeaveThePiecesAlone)
{
    std::vector<int> all(20);
    for (int i = 0; i < 20; ++i)
        all[i] = i;
    Group(all, 1, 312, 234);
    ASSERT_EQ(puzzle->board.joinsMissing, 1);
    std::vector<JST::iPOINT> dest;
    for (BOARD_PIECE* p : puzzle->board.pieces)
        dest.push_back({p->destX, p->destY});
    EXPECT_FALSE(puzzle->Help());
    EXPECT_FALSE(puzzle->SetBorder());
    puzzle->Sort();
    for (BOARD_PIECE* p : puzzle->board.pieces) {
        EXPECT_EQ(p->destX, dest[p->row * 5 + p->column].x);
        EXPECT_EQ(p->destY, dest[p->row * 5 + p->column].y);
    }
    EXPECT_TRUE(Glowing().empty());
}

TEST_F(Tools, FloatingPictureMovesResizesClosesAndKeepsThePointerFromPieces)
{
    ASSERT_TRUE(puzzle->bShowLitleFrame());
    GAME::FLUING_FRAME& frame = *puzzle->litleFrame;
    EXPECT_EQ(frame.pos.x, 50.0f);
    EXPECT_EQ(frame.pos.y, 50.0f);
    EXPECT_EQ(frame.shownWidth, 300) << "size 2 of a 500 x 400 picture";
    EXPECT_EQ(frame.shownHeight, 240);

    // Piece 0 lies under the frame: the drag moves the frame, not the piece.
    const JST::fPOINT piece = At(0).GetPos();
    h.Drag(160, 150, 220, 190);
    EXPECT_EQ(puzzle->board.hands.held, 0);
    EXPECT_EQ(At(0).GetPos().x, piece.x);
    EXPECT_EQ(At(0).GetPos().y, piece.y);
    EXPECT_EQ(frame.pos.x, 110.0f);
    EXPECT_EQ(frame.pos.y, 90.0f);

    // Beyond the right edge it stops at the edge.
    h.Drag(220, 190, 1010, 190);
    EXPECT_EQ(frame.pos.x, static_cast<float>(1024 - 300));
    // A smaller screen keeps it within reach.
    h.game.gfx.SetAdaptScreen(800, 600);
    {
        CaptureStdout quiet;
        puzzle->Reset(0);
    }
    EXPECT_EQ(frame.pos.x, static_cast<float>(800 - 300));
    h.game.gfx.SetAdaptScreen(1024, 768);
    {
        CaptureStdout quiet;
        puzzle->Reset(0);
    }

    // Size 1, back to the left; then size 3.
    ClickOn(*frame.sizeButton1);
    EXPECT_EQ(frame.shownWidth, 150);
    EXPECT_FALSE(frame.sizeButton1->active) << "the current size is marked";
    h.Drag(static_cast<int>(frame.pos.x) + 60, 190, 200, 190);
    ClickOn(*frame.sizeButton3);
    EXPECT_EQ(frame.shownWidth, 450);
    EXPECT_EQ(frame.shownHeight, 360);

    // The close button ends it and tells the controller.
    ClickOn(*frame.closeButton);
    EXPECT_EQ(h.lastResult, 1005);
    EXPECT_FALSE(puzzle->litleFrameShown);
}

// Each tool switched on, as the player sees it.
TEST_F(Tools, ToolsLook)
{
    const char* dir = std::getenv("KUSOCHKI_SHOTS");
    if (dir == nullptr)
        GTEST_SKIP() << "KUSOCHKI_SHOTS not set";
    ASSERT_TRUE(puzzle->Help());
    Frames(8);
    h.Screenshot("tool_hint");
    puzzle->board.HelpOff();
    puzzle->Sort();
    Wait(1.5f);
    h.Screenshot("tool_sort");
    puzzle->SetBorder();
    Wait(1.2f);
    h.Screenshot("tool_border");
    puzzle->SetBorder();
    Wait(1.2f);  // inner pieces back
    puzzle->bShowFrame();
    Frames(2);
    h.Screenshot("tool_picture");
    puzzle->bShowFrame();
    puzzle->bShowLitleFrame();
    Frames(2);
    h.Screenshot("tool_floating");
    puzzle->bShowLitleFrame();
    puzzle->SetMagnifer();
    h.MoveTo(At(7).GetPosX(), At(7).GetPosY());
    Frames(2);
    h.Screenshot("tool_magnifier");
}

// The picture shown under the pieces, the finished frame's home and quick
// placement agree to the pixel, whatever the screen and the picture's shape,
// also when the set-up screen showed the picture scaled down.
TEST(ToolsPictureView, LinesUpWithTheAssembledPieces)
{
    const struct {
        int screenW, screenH, w, h, count;
    } cases[] = {
        {1024, 768, 500, 400, 4},   // fits
        {1024, 768, 640, 700, 5},   // taller than the screen less its margins
        {1440, 900, 801, 601, 6},   // odd sizes
        {1920, 1080, 1000, 1000, 7},
        {1024, 768, 900, 451, 3},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + " picture " +
                                 std::to_string(c.w) + "x" + std::to_string(c.h);
        CutPuzzle p(c.w, c.h, c.count, 0.0f, false, c.screenW, c.screenH);
        ASSERT_TRUE(p.gfx.ok);
        PUZZLE_PIECES_SYSTEM& puzzle = *p.puzzle;
        {
            CaptureStdout quiet;
            puzzle.Reset(c.screenH - 160);  // the set-up screen, with its panels
            puzzle.StartCut();
            p.gfx.game.timer.delta = 0.01f;
            puzzle.Update(0, 0.0f);
        }
        ASSERT_EQ(puzzle.Stage(), PUZZLE_PIECES_SYSTEM::STAGE_PLAY) << name;
        const int cw = puzzle.board.pieces[0]->cellW, ch = puzzle.board.pieces[0]->cellH;
        // Quick placement from near home, before the picture view was ever on.
        const int x0 = c.screenW / 2 - c.w / 2, y0 = c.screenH / 2 - c.h / 2;
        for (int i = 0; i < static_cast<int>(puzzle.board.pieces.size()); ++i) {
            BOARD_PIECE& piece = *puzzle.board.pieces[i];
            piece.SetPos(x0 + piece.column * cw + cw / 2 + 4, y0 + piece.row * ch + ch / 2 - 3);
            ASSERT_TRUE(puzzle.TestFastCollector(puzzle.board.IndexOf(&piece))) << name;
        }
        std::vector<JST::iPOINT> home;
        for (BOARD_PIECE* piece : puzzle.board.pieces)
            home.push_back({piece->GetPosX(), piece->GetPosY()});

        puzzle.bShowFrame();
        puzzle.picture->SetColor(static_cast<int>(0xFFFFFFFFu));  // opaque, to compare texels
        const std::vector<uint32_t> under = p.gfx.Frame(0xFF000000, [&] { puzzle.picture->Render(0); });
        const std::vector<uint32_t> over = p.gfx.Frame(0xFF000000, [&] {
            for (const auto& piece : puzzle.drawn)
                piece->Render();
        });
        int differ = 0;
        for (const BOARD_PIECE* piece : puzzle.board.pieces) {
            const JST::iPOINT at = home[piece->row * puzzle.board.columns + piece->column];
            for (int d = -cw / 5; d <= cw / 5; ++d) {
                const size_t i = static_cast<size_t>(at.y + d) * c.screenW + at.x + d;
                differ += under[i] != over[i];
            }
        }
        EXPECT_EQ(differ, 0) << name;

        // The finished frame, shoved aside, settles at the same home.
        for (BOARD_PIECE* piece : puzzle.board.pieces) {
            piece->group = 1;
            piece->locked = false;
        }
        puzzle.board.borderParts = 1;
        puzzle.board.MoveStr(1, 37.0f, -23.0f, true);
        puzzle.BorderToCenter();
        for (const BOARD_PIECE* piece : puzzle.board.pieces) {
            const JST::iPOINT at = home[piece->row * puzzle.board.columns + piece->column];
            EXPECT_EQ(piece->GetPosX(), at.x) << name;
            EXPECT_EQ(piece->GetPosY(), at.y) << name;
        }
    }
}

} // namespace
