// The game's screens as a player sees them, at the smallest and the largest
// screen it is laid out for: the book, a chosen picture, the set-up screen
// at its fewest and most pieces, a puzzle in play and the two questions.
// Saved to $KUSOCHKI_SHOTS to be looked at; the checks here are that each
// screen shows what it should where it should. (Letterboxing on a display
// of another shape needs a real display: the smoke test of the binary
// shows it under Xvfb.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameInPlay.h"
#include "SpriteClick.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JSLIDER_E.h"
#include "Keys.h"
#include "Argb.h"

using GAME::PUZZLE;

namespace {


struct Screen {
    int w, h;
    const char* name;
};


} // namespace

TEST(GameLook, EveryScreenAtEverySize)
{
    const Screen screens[] = {
        {1024, 768, "1024x768"},
        {1920, 1080, "1920x1080"},
    };
    for (const Screen& s : screens)
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH}) {
        const bool english = language == QAL::LANGUAGE::ENGLISH;
        SCOPED_TRACE(std::string(s.name) + (english ? " in English" : ""));
        GameHarness::OPTIONS o;
        o.width = s.w;
        o.height = s.h;
        o.controller = true;
        o.language = language;
        GameHarness h(o);
        // The help pages are looked at with their windows.
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
        PUZZLE& game = *puzzle;
        const int w = game.screenWidth, hgt = game.screenHeight;
        const std::string tag = std::string("_") + s.name + (english ? "_en" : "");

        h.Screenshot("look_book" + tag);
        // The play button's tip, after the pointer has rested on it.
        h.MoveTo(static_cast<int>(game.playButton->pos.x), static_cast<int>(game.playButton->pos.y));
        h.Wait(2.0f);
        h.Screenshot("look_book_tip" + tag);
        FRAME_CHOISE_GROUP& group = *game.groups[0];
        ClickAt(h, *group.frames[5]);
        EXPECT_EQ(group.selected, 5);
        h.Wait(0.5f);
        h.Screenshot("look_book_selected" + tag);

        ClickAt(h, *game.changeButton);
        ASSERT_TRUE(game.setupScreen);
        PUZZLE_IMG_HCANGE_SCREEN& setup = *game.setupScreen;
        ClickAt(h, *setup.rotateBox);
        EXPECT_TRUE(setup.GetRotAccept());
        h.Wait(0.3f);
        h.Screenshot("look_setup_fewest" + tag);
        for (int i = 0; i < 14; ++i)
            ClickAt(h, *setup.countSlider->increase);
        EXPECT_EQ(setup.GetCount(), 15);
        h.Wait(0.3f);
        const auto most = h.Screenshot("look_setup_most" + tag);
        // The picture with its grid stands above the panel, not under it.
        EXPECT_LT(game.engine->picture->pos.y + game.engine->picture->scale.y * game.engine->picture->size.y / 2,
                  static_cast<float>(hgt - setup.GetWidth()) + 1.0f);
        EXPECT_FALSE(most.empty());
        h.Key(VK_ESCAPE);
        ASSERT_EQ(game.mode, PUZZLE::MODE_BOOK);

        InPlay::Start(h);
        h.Screenshot("look_play" + tag);

        h.Key(VK_ESCAPE);
        ASSERT_TRUE(game.QuitQuestion());
        const auto quit = h.Screenshot("look_quit_question" + tag);
        game.engine->board.score = 12;  // as after a first join
        h.Key(VK_RETURN);
        ASSERT_TRUE(game.SaveQuestion());
        h.Screenshot("look_save_question" + tag);
        h.Key(VK_ESCAPE);
        EXPECT_EQ(game.mode, PUZZLE::MODE_BOOK);
        // The shade darkens the screen around the question's window.
        EXPECT_LT(Brightness(h.At(quit, 20, hgt / 2)), 300);
        EXPECT_EQ(w, s.w);
    }
}

// The main menu's change-player sign: its words end a margin short of the
// sign's right edge.
TEST(GameLook, ChangePlayerWordsStayInsideTheirSign)
{
    for (const Screen& s : {Screen{1024, 768, "1024x768"}, Screen{1920, 1080, "1920x1080"}}) {
        SCOPED_TRACE(s.name);
        GameHarness::OPTIONS o;
        o.width = s.w;
        o.height = s.h;
        o.controller = true;
        GameHarness h(o);
        ASSERT_TRUE(h.ok);
        h.Frames(2);
        h.MoveTo(s.w / 2, s.h / 2);
        // A loaded machine was seen to give the hidden large window another size.
        std::vector<uint32_t> shot;
        for (int attempt = 0; attempt < 3 && shot.size() != static_cast<size_t>(s.w) * static_cast<size_t>(s.h); ++attempt)
            shot = h.Screenshot(std::string("look_change_player_") + s.name);
        if (shot.size() != static_cast<size_t>(s.w) * static_cast<size_t>(s.h)) {
            EXPECT_NE(s.w, 1024) << "the smallest screen always reads back";
            continue;
        }
        const JSPRITE& sign = *puzzle->changePlayerSign;
        const int x = static_cast<int>(sign.pos.x), y = static_cast<int>(sign.pos.y);
        const auto face = [](uint32_t c) { return ((c >> 16) & 0xFF) > 235 && ((c >> 8) & 0xFF) > 225 && (c & 0xFF) > 200; };
        // The cream face along a row above the words, then the words' ink.
        int faceRight = x;
        while (faceRight + 1 < s.w && face(h.At(shot, faceRight + 1, y - 20)))
            ++faceRight;
        // Above the sign's lower border and short of its curve at the corner.
        int inkRight = -1;
        for (int py = y + 2; py <= y + 26; ++py)
            for (int px = x - 43; px <= faceRight - 5; ++px)
                if (Brightness(h.At(shot, px, py)) < 400)
                    inkRight = std::max(inkRight, px);
        EXPECT_GT(faceRight, x + 100) << "the sign";
        EXPECT_GT(inkRight, x) << "its words";
        EXPECT_LE(inkRight, faceRight - 8) << "the face ends at " << faceRight;
    }
}
