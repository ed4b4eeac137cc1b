// A still game draws nothing: the book and a puzzle in play stop drawing
// once what moves has stopped, input and due times bring frames back, and
// the time the loop waited still reaches the game's clocks.
#include <gtest/gtest.h>

#include "MenuGame.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/puzzle/PUZZLE_POCKET.h"
#include "ST/gfx/PARTIC.h"

namespace {

class DrawOnDemand : public MenuGame {
protected:
    void SetUp() override
    {
        MenuGame::SetUp();
        // These tests are about the frames the loop leaves out; the check
        // that draws them anyway is for the other screen tests.
        h.stillCheck = false;
    }
    // The frames drawn while the clock moves on by seconds.
    long DrawnOver(float seconds)
    {
        const long before = h.FramesDrawn();
        h.Wait(seconds);
        return h.FramesDrawn() - before;
    }
};

} // namespace

TEST_F(DrawOnDemand, AStillBookDrawsNothingOnceTheCursorTrailHasFaded)
{
    // A pointer moving for a while leaves a trail behind.
    for (int i = 0; i < 20; ++i)
        h.MoveTo(600 + 5 * i, 420);
    EXPECT_FALSE(h.WouldWait());
    EXPECT_GT(DrawnOver(1.0f), 10) << "the trail fades at the frame rate";
    ASSERT_TRUE(h.Settle(10.0f)) << "and then the book is still";
    uint32_t due = 0;
    EXPECT_FALSE(h.WakeTime(due)) << "nothing is due in a still book";
    EXPECT_EQ(DrawnOver(30.0f), 0);

    // A move, then a key: each is drawn in the next frame.
    h.MoveTo(610, 420);
    EXPECT_EQ(DrawnOver(0.0f), 0);
    EXPECT_FALSE(h.WouldWait());
    ASSERT_TRUE(h.Settle(10.0f));
    h.Frame();
    const long before = h.FramesDrawn();
    h.Key(0x41, "a");
    EXPECT_EQ(h.FramesDrawn(), before + 1) << "the first frame after a wait is drawn at once";
    ASSERT_TRUE(h.Settle(1.0f)) << "a key that changes nothing leaves nothing moving";
}

// Every button of the menu bar and the book's own settle under a resting
// pointer: a hover look or a tip is drawn once, not again and again.
TEST_F(DrawOnDemand, APointerRestingOnAButtonLeavesTheBookStill)
{
    for (const JSPRITE* b : {static_cast<const JSPRITE*>(p.playButton.get()), static_cast<const JSPRITE*>(p.scoresButton.get()),
                             static_cast<const JSPRITE*>(p.optionsButton.get()), static_cast<const JSPRITE*>(p.exitButton.get()),
                             static_cast<const JSPRITE*>(p.topButton.get()), static_cast<const JSPRITE*>(p.trophiesButton.get())}) {
        h.MoveTo(static_cast<int>(b->pos.x), static_cast<int>(b->pos.y));
        EXPECT_TRUE(h.Settle(10.0f)) << "over the button at " << b->pos.x;
    }
}

// The pieces fly in and settle; then the table is still, and ten minutes of
// waiting are play time all the same.
TEST_F(DrawOnDemand, AStillPuzzleDrawsNothingAndItsPlayTimeRunsOn)
{
    Play();
    ASSERT_TRUE(h.Settle(20.0f));
    const float played = p.engine->board.playTime;
    const uint32_t lastUpdate = h.game.GetCurTime();
    EXPECT_EQ(DrawnOver(5.0f), 0);
    const uint32_t keep = h.frameMs;
    h.frameMs = 1000;
    EXPECT_EQ(DrawnOver(600.0f), 0);
    h.frameMs = keep;
    h.MoveTo(300, 300);
    const float waited = static_cast<float>(h.game.GetCurTime() - lastUpdate) / 1000.0f;
    EXPECT_GT(waited, 605.0f);
    EXPECT_NEAR(p.engine->board.playTime - played, waited, 0.01f);
}

// The help waits three seconds before it shows: the waiting loop wakes for it.
TEST_F(DrawOnDemand, TheHelpsDelayWakesTheWaitingLoop)
{
    Settings().showFaq = true;
    ClickAt(*p.playButton);
    ASSERT_TRUE(p.HelpScreen());
    FAQ_SCREEN& help = *p.HelpScreen();
    // Cut and flown in, the puzzle is still while the help is unseen.
    for (int i = 0; i < 400 && !h.WouldWait() && !help.blocking; ++i)
        h.Frame();
    ASSERT_FALSE(help.blocking);
    ASSERT_TRUE(h.WouldWait());
    uint32_t due = 0;
    ASSERT_TRUE(h.WakeTime(due));
    const long before = h.FramesDrawn();
    while (static_cast<int32_t>(QAL::ST_TIMER::clock() + h.frameMs - due) < 0 && h.WouldWait())
        h.Frame();
    EXPECT_EQ(h.FramesDrawn(), before) << "nothing drawn before the help is due";
    h.Frame();
    EXPECT_TRUE(help.blocking) << "shown in the frame it was due";
}

// What the tools set moving asks for its frames: each tool is used and the
// game left alone, with the check that draws every frame the loop leaves
// out and compares it with the last one drawn (the cursor's trail, which
// would keep frames coming anyway, is off for it).
TEST_F(DrawOnDemand, WhatTheToolsSetMovingAsksForItsFrames)
{
    Play();
    h.stillCheck = true;
    const auto press = [&](const JSPRITE& b) {
        h.Click(static_cast<int>(b.pos.x), static_cast<int>(b.pos.y));
        h.MoveTo(h.Width() / 2, h.Height() / 3);
        h.Wait(3.0f);
    };
    ASSERT_TRUE(p.engine->pocket);
    press(*p.engine->pocket->pocketButton);
    EXPECT_TRUE(p.engine->pocket->open);
    press(*p.engine->pocket->pocketButton);
    for (int tool : {PLAY_PANEL::HINT, PLAY_PANEL::BORDER_VIEW, PLAY_PANEL::BORDER_VIEW, PLAY_PANEL::SORT,
                     PLAY_PANEL::PICTURE_VIEW, PLAY_PANEL::PICTURE_VIEW, PLAY_PANEL::FLOATING_PICTURE,
                     PLAY_PANEL::FLOATING_PICTURE, PLAY_PANEL::MAGNIFIER}) {
        SCOPED_TRACE(tool);
        press(*p.playPanel->Button(tool));
    }
    EXPECT_GT(h.stillChecks, 20) << "the loop came to wait between the tools";
}
