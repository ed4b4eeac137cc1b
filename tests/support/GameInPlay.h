#pragma once
// The running game brought where its tests begin, as a player gets there:
// the book after its first frames, with the help pages off so that nothing
// covers the game while a test plays, and a puzzle started from the book,
// cut and flown in. For a harness made with the game controller.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "Keys.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JSLIDER_E.h"

namespace InPlay {

// How the puzzle is started. With neither pieces nor turning asked the
// play button starts the picture with its own options; otherwise they are
// chosen on the set-up screen and accepted with Enter.
struct OPTIONS {
    const JSPRITE* picture = nullptr;  // a thumbnail clicked first; none keeps the one selected
    int pieces = 0;                    // along the short side; 0 keeps the set-up screen's
    bool turning = false;              // the set-up screen's turning box
};

inline void ClickAt(GameHarness& h, const JSPRITE& s)
{
    h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y));
}

// The book after the first frames, which apply the player's preferences.
inline void OpenBook(GameHarness& h)
{
    ASSERT_TRUE(h.ok);
    ASSERT_NE(puzzle, nullptr);
    h.game.framesPerSecond = 15;
    h.Frames(2);
    puzzle->profile->GetSettings()->showFaq = false;
}

// Until the engine has cut the pieces and they have flown in.
inline void UntilPlayable(GameHarness& h)
{
    const GAME::PUZZLE& p = *puzzle;
    for (int i = 0; i < 300 && (p.engine == nullptr || p.engine->Stage() != GAME::PUZZLE_PIECES_SYSTEM::STAGE_PLAY); ++i)
        h.Frame();
    ASSERT_NE(p.engine, nullptr);
    ASSERT_EQ(p.engine->Stage(), GAME::PUZZLE_PIECES_SYSTEM::STAGE_PLAY);
    h.Wait(2.5f);
}

// The set-up screen's choices made with its own widgets, then accepted.
inline void ChooseOnSetup(GameHarness& h, const OPTIONS& o)
{
    GAME::PUZZLE& p = *puzzle;
    ClickAt(h, *p.changeButton);
    ASSERT_EQ(p.mode, GAME::PUZZLE::MODE_SETUP);
    ASSERT_TRUE(p.setupScreen);
    PUZZLE_IMG_HCANGE_SCREEN& setup = *p.setupScreen;
    for (int i = 0; i < PUZZLE_IMG_HCANGE_SCREEN::MAX_COUNT && o.pieces > 0 && setup.GetCount() != o.pieces; ++i)
        ClickAt(h, setup.GetCount() < o.pieces ? *setup.countSlider->increase : *setup.countSlider->decrease);
    if (o.pieces > 0) {
        ASSERT_EQ(setup.GetCount(), o.pieces);
    }
    if (setup.GetRotAccept() != o.turning)
        ClickAt(h, *setup.rotateBox);
    ASSERT_EQ(setup.GetRotAccept(), o.turning);
    h.Key(VK_RETURN);
}

// From the book to a puzzle in play.
inline void Start(GameHarness& h, const OPTIONS& o = {})
{
    GAME::PUZZLE& p = *puzzle;
    ASSERT_EQ(p.mode, GAME::PUZZLE::MODE_BOOK);
    if (o.picture != nullptr)
        ClickAt(h, *o.picture);
    if (o.pieces > 0 || o.turning)
        ChooseOnSetup(h, o);
    else
        ClickAt(h, *p.playButton);
    ASSERT_EQ(p.mode, GAME::PUZZLE::MODE_PLAY);
    UntilPlayable(h);
}

} // namespace InPlay
