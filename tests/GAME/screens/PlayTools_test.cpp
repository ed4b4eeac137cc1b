// The play panel's tools through the running game: each button pressed
// with the scripted mouse, and its effect on the puzzle checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "GameHarness.h"
#include "GameInPlay.h"
#include "PieceHands.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/FLUING_FRAME.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/widgets/BUTTONACT.h"

using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

// A puzzle started from the book with the play button, cut and flown in.
class PlayTools : public ::testing::Test {
protected:
    GameHarness h{Options()};
    PUZZLE& p = *puzzle;

    static GameHarness::OPTIONS Options()
    {
        GameHarness::OPTIONS o;
        o.controller = true;
        return o;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
        ASSERT_NO_FATAL_FAILURE(InPlay::Start(h));
        ASSERT_TRUE(p.playPanel);
    }

    PUZZLE_PIECES_SYSTEM& E() { return *p.engine; }

    // The tool's button clicked where it stands, the pointer then moved off.
    void Press(int tool)
    {
        BUTTONACT* b = p.playPanel->Button(tool);
        ASSERT_NE(b, nullptr);
        h.MoveTo(static_cast<int>(b->pos.x), static_cast<int>(b->pos.y) - 4);
        h.Wait(0.4f);  // the button swells under the pointer
        h.Click(static_cast<int>(b->pos.x), static_cast<int>(b->pos.y));
        h.MoveTo(h.Width() / 2, h.Height() / 3);
        h.Frames(2);
    }

    // A switched-on tool shows its button pushed: held inactive.
    bool Pushed(int tool) { return !p.playPanel->Button(tool)->active; }
};

} // namespace

TEST_F(PlayTools, AHintShowsTwoLoosePiecesThatFitAndTheyJoin)
{
    Press(PLAY_PANEL::HINT);
    ASSERT_TRUE(E().board.helpActive);
    EXPECT_EQ(E().board.hintsUsed, 1);
    EXPECT_EQ(std::abs(E().board.hint1Row - E().board.hint2Row) + std::abs(E().board.hint1Col - E().board.hint2Col), 1)
        << "grid neighbours";
    const int first = E().board.hint1Row * E().board.columns + E().board.hint1Col;
    const int second = E().board.hint2Row * E().board.columns + E().board.hint2Col;
    PieceHands hands(h, E());
    hands.TurnUpright(hands.At(first));
    hands.PlaceBeside(second, first, E().board.hint2Col - E().board.hint1Col, E().board.hint2Row - E().board.hint1Row);
    EXPECT_FALSE(E().board.helpActive) << "the join ends the hint";
}

TEST_F(PlayTools, SortingPutsEveryLoosePieceOnTheTableLosingNone)
{
    const size_t count = E().board.pieces.size();
    Press(PLAY_PANEL::SORT);
    EXPECT_TRUE(E().board.sortUsed);
    h.Wait(1.5f);  // the pieces fly to their places
    std::set<const GAME::BOARD_PIECE*> seen;
    for (const GAME::BOARD_PIECE* piece : E().board.pieces) {
        seen.insert(piece);
        EXPECT_GE(piece->GetPosX(), E().board.left);
        EXPECT_LE(piece->GetPosX(), E().board.right);
        EXPECT_GE(piece->GetPosY(), E().board.top);
        EXPECT_LE(piece->GetPosY(), E().board.bottom);
    }
    EXPECT_EQ(seen.size(), count);
    EXPECT_EQ(E().board.order.size(), count);
}

TEST_F(PlayTools, EachToggleSwitchesOnAndOffWithItsButton)
{
    struct Case {
        int tool;
        bool PUZZLE_PIECES_SYSTEM::*state;
    };
    for (const Case& c : {Case{PLAY_PANEL::PICTURE_VIEW, &PUZZLE_PIECES_SYSTEM::pictureView},
                          Case{PLAY_PANEL::FLOATING_PICTURE, &PUZZLE_PIECES_SYSTEM::litleFrameShown}}) {
        SCOPED_TRACE(c.tool);
        Press(c.tool);
        EXPECT_TRUE(E().*c.state);
        EXPECT_TRUE(Pushed(c.tool));
        h.Screenshot("tool_" + std::to_string(c.tool) + "_on_1024x768");
        Press(c.tool);
        EXPECT_FALSE(E().*c.state);
        EXPECT_FALSE(Pushed(c.tool));
    }
}

TEST_F(PlayTools, TheBorderViewHidesInnerPiecesUntilPressedAgain)
{
    Press(PLAY_PANEL::BORDER_VIEW);
    ASSERT_TRUE(E().board.borderOnly);
    EXPECT_TRUE(Pushed(PLAY_PANEL::BORDER_VIEW));
    h.Wait(1.0f);
    h.Screenshot("tool_border_on_1024x768");
    PieceHands hands(h, E());
    const int inner = E().board.columns + 1;  // second row, second column
    JST::iPOINT at{};
    EXPECT_FALSE(hands.Grip(hands.At(inner), at)) << "an inner piece cannot be taken";
    Press(PLAY_PANEL::BORDER_VIEW);
    EXPECT_FALSE(E().board.borderOnly);
    EXPECT_FALSE(Pushed(PLAY_PANEL::BORDER_VIEW));
}

// When the closing join ends the border view, the controller lets its
// button come up.
TEST_F(PlayTools, TheBorderViewsButtonComesUpWhenTheFrameCloses)
{
    Press(PLAY_PANEL::BORDER_VIEW);
    ASSERT_TRUE(Pushed(PLAY_PANEL::BORDER_VIEW));
    E().board.borderOnly = false;
    E().board.borderButtonUp = true;  // as the join that closes the frame leaves them
    h.Frames(1);
    EXPECT_FALSE(Pushed(PLAY_PANEL::BORDER_VIEW));
    EXPECT_FALSE(E().board.borderButtonUp) << "told once";
}

TEST_F(PlayTools, TheMagnifierFollowsThePointerAndAClickPutsItAway)
{
    Press(PLAY_PANEL::MAGNIFIER);
    ASSERT_TRUE(E().magnifier);
    EXPECT_TRUE(Pushed(PLAY_PANEL::MAGNIFIER));
    // Its dark blue frame stands 75 pixels above the pointer, wherever it goes.
    for (const JST::iPOINT at : {JST::iPOINT{300, 250}, JST::iPOINT{600, 420}}) {
        h.MoveTo(at.x, at.y);
        const auto shot = h.Screenshot("tool_magnifier_on_1024x768");
        EXPECT_EQ(h.At(shot, at.x, at.y - 75), 0xFF1A4780u) << at.x;
    }
    h.Click(300, 250);
    EXPECT_FALSE(E().magnifier);
    EXPECT_FALSE(Pushed(PLAY_PANEL::MAGNIFIER));
}

// The floating picture: its three sizes, dragged by hand, closed by its
// own button (which brings the panel's button back up).
TEST_F(PlayTools, TheFloatingPictureChangesSizeMovesAndCloses)
{
    Press(PLAY_PANEL::FLOATING_PICTURE);
    ASSERT_TRUE(E().litleFrameShown);
    GAME::FLUING_FRAME& f = *E().litleFrame;
    int previousWidth = 0;
    for (JBUTTONMAP4* size : {f.sizeButton1.get(), f.sizeButton2.get(), f.sizeButton3.get()}) {
        h.Click(static_cast<int>(size->pos.x), static_cast<int>(size->pos.y));
        h.Frames(2);
        EXPECT_GT(f.shownWidth, previousWidth) << "each size is larger";
        previousWidth = f.shownWidth;
        h.Screenshot("tool_floating_size_" + std::to_string(f.shownWidth) + "_1024x768");
    }
    h.Click(static_cast<int>(f.sizeButton1->pos.x), static_cast<int>(f.sizeButton1->pos.y));
    h.Frames(2);
    const JST::fPOINT before = f.pos;
    // Taken by the middle of the picture (its position is the top-left corner).
    const int grabX = static_cast<int>(f.pos.x) + f.shownWidth / 2, grabY = static_cast<int>(f.pos.y) + f.shownHeight / 2;
    h.Drag(grabX, grabY, grabX + 120, grabY + 80);
    h.Frames(2);
    EXPECT_NEAR(f.pos.x - before.x, 120.0f, 2.0f);
    EXPECT_NEAR(f.pos.y - before.y, 80.0f, 2.0f);
    h.Click(static_cast<int>(f.closeButton->pos.x), static_cast<int>(f.closeButton->pos.y));
    h.Frames(2);
    EXPECT_FALSE(E().litleFrameShown);
    EXPECT_FALSE(Pushed(PLAY_PANEL::FLOATING_PICTURE)) << "the panel's button came back up";
}

TEST_F(PlayTools, ThePanelsExitButtonAsksTheQuitQuestion)
{
    Press(PLAY_PANEL::EXIT);
    EXPECT_TRUE(p.QuitQuestion());
}
