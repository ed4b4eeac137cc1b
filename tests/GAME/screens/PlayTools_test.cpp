// The play panel's tools through the running game: each button pressed
// with the scripted mouse, and its effect on the puzzle checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "GameHarness.h"
#include "GameInPlay.h"
#include "PieceHands.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/FLUING_FRAME.h"
#include "GAME/puzzle/PUZZLE_POCKET.h"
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

namespace {

// The largest difference of any colour channel over a square of side
// 2 * r + 1 about (x, y) between two frames.
int DiffAround(const GameHarness& h, const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x, int y,
               int r)
{
    int worst = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const uint32_t pa = h.At(a, x + dx, y + dy), pb = h.At(b, x + dx, y + dy);
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((pa >> shift) & 0xFF) -
                                                 static_cast<int>((pb >> shift) & 0xFF)));
        }
    return worst;
}

// At a hand's pace: held a moment, moved in twelve steps a twentieth of a
// second apart, let go after a moment, so that the piece puts its centre
// on to. Where its centre was just before the release.
JST::iPOINT DragByHand(GameHarness& h, PUZZLE_PIECES_SYSTEM& puzzle, GAME::BOARD_PIECE& piece, JST::iPOINT to)
{
    JST::iPOINT at{};
    EXPECT_TRUE(PieceHands(h, puzzle).Grip(piece, at));
    const JST::iPOINT end = {at.x + to.x - piece.GetPosX(), at.y + to.y - piece.GetPosY()};
    h.MoveTo(at.x, at.y);
    h.Press();
    EXPECT_EQ(puzzle.board.hands.held, puzzle.board.IndexOf(&piece) + 1) << "picked up";
    h.Wait(0.2f);
    for (int i = 1; i <= 12; ++i) {
        h.MoveTo(at.x + (end.x - at.x) * i / 12, at.y + (end.y - at.y) * i / 12);
        h.Wait(0.05f);
    }
    h.Wait(0.2f);
    const JST::iPOINT held = {piece.GetPosX(), piece.GetPosY()};
    h.Release();
    h.Wait(0.6f);  // lands
    return held;
}

} // namespace

// A piece dragged from the table into the open pocket is shown where it
// was let go, stays there through closing and opening, and is taken again
// where it is shown. The piece stays under the hand all the way, though
// its centre crosses the pocket's edge.
TEST_F(PlayTools, APieceDroppedInTheOpenPocketIsShownThereAndTakenAgain)
{
    PUZZLE_POCKET& pocket = *E().pocket;
    const JBUTTONMAP4& button = *pocket.pocketButton;
    const JST::iPOINT park = {h.Width() - 12, h.Height() / 2};  // on the table's rim, the pointer out of the way
    const auto toggle = [&] {
        h.Click(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
        h.MoveTo(park.x, park.y);
        h.Wait(1.0f);
    };
    toggle();
    ASSERT_TRUE(pocket.open);
    ASSERT_EQ(pocket.slide, 0);
    // A loose piece lying on the table well outside the pocket.
    PieceHands hands(h, E());
    GAME::BOARD_PIECE* piece = nullptr;
    for (GAME::BOARD_PIECE* q : E().board.pieces) {
        JST::iPOINT at{};
        if (q->group == 0 && q->inPocket == 0 && q->GetPosX() > pocket.pocketWidth + q->cellW &&
            q->GetPosY() > pocket.pocketHeight / 2 && hands.Grip(*q, at)) {
            piece = q;
            break;
        }
    }
    ASSERT_NE(piece, nullptr);
    const JST::iPOINT from = {piece->GetPosX(), piece->GetPosY()};
    const JST::iPOINT into = {pocket.pocketWidth / 3, pocket.pocketHeight / 3};
    const int r = piece->cellW / 4;
    const auto empty = h.Screenshot();
    const JST::iPOINT held = DragByHand(h, E(), *piece, into);
    EXPECT_NEAR(held.x, into.x, 1) << "under the hand";
    EXPECT_NEAR(held.y, into.y, 1);
    h.MoveTo(park.x, park.y);
    ASSERT_TRUE(h.Settle());
    EXPECT_EQ(piece->inPocket, 1);
    EXPECT_NEAR(piece->GetPosX(), into.x, 1) << "lies where it was let go";
    EXPECT_NEAR(piece->GetPosY(), into.y, 1);
    const auto dropped = h.Screenshot("pocket_piece_dropped_1024x768");
    EXPECT_GT(DiffAround(h, dropped, empty, into.x, into.y, r), 40) << "shown in the open pocket";
    EXPECT_GT(DiffAround(h, dropped, empty, from.x, from.y, r), 40) << "gone from the table";

    toggle();
    ASSERT_FALSE(pocket.open);
    EXPECT_EQ(piece->inPocket, 1);
    toggle();
    ASSERT_TRUE(pocket.open);
    const auto reopened = h.Screenshot("pocket_piece_reopened_1024x768");
    EXPECT_LE(DiffAround(h, reopened, dropped, into.x, into.y, r), 2) << "still shown where it was put";

    // Where the hands find it, it is drawn; taken from there, it goes back on the table.
    JST::iPOINT grip{};
    ASSERT_TRUE(hands.Grip(*piece, grip));
    EXPECT_GT(DiffAround(h, reopened, empty, grip.x, grip.y, 2), 40);
    const JST::iPOINT back = {h.Width() - 200, h.Height() / 2};
    hands.Drag(*piece, back.x, back.y);
    EXPECT_EQ(piece->inPocket, 0);
    EXPECT_NEAR(piece->GetPosX(), back.x, 1);
    EXPECT_NEAR(piece->GetPosY(), back.y, 1);
}

// The player's quick placement reaches the hands: on, a piece let go a few
// pixels from its home in the picture goes there and stays; off, it lies
// where it was let go.
TEST_F(PlayTools, QuickPlacementFollowsThePlayersChoice)
{
    PieceHands hands(h, E());
    const JSPRITE& picture = *E().picture;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "on" : "off");
        p.profile->GetSettings()->fastCollector = quick;
        GAME::BOARD_PIECE* piece = nullptr;
        for (GAME::BOARD_PIECE* q : E().board.pieces) {
            JST::iPOINT at{};
            if (q->group == 0 && q->inPocket == 0 && !q->locked && hands.Grip(*q, at)) {
                piece = q;
                break;
            }
        }
        ASSERT_NE(piece, nullptr);
        hands.TurnUpright(*piece);
        const int homeX = h.Width() / 2 - picture.hotSpot.x + piece->column * piece->cellW + piece->cellW / 2;
        const int homeY = h.Height() / 2 - picture.hotSpot.y + piece->row * piece->cellH + piece->cellH / 2;
        hands.Drag(*piece, homeX + 6, homeY - 5);
        EXPECT_EQ(piece->locked, quick);
        EXPECT_NEAR(piece->GetPosX(), quick ? homeX : homeX + 6, 1);
        EXPECT_NEAR(piece->GetPosY(), quick ? homeY : homeY - 5, 1);
    }
}
