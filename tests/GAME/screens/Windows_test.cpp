// Keys and clicks in the windows of the running game: Escape closes the
// window on top, and only that one, as its Cancel or OK would; a key tapped
// or a button clicked within one frame counts, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuGame.h"
#include "GAME/players/APPLY_RESOLUTION.h"
#include "GAME/players/CHEBOX_TEXT.h"
#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/players/PUZZLE_RESOLUTION.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/scores/LIDER_BOARD.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/players/PUZZLE_AUTHORS.h"
#include "ST/widgets/JDIALOGEDIT.h"
#include "ST/widgets/JTEXTBOX.h"

using GAME::PUZZLE;

namespace {

class Windows : public MenuGame {
protected:
    GAME::PUZZLE_SETTINGS* SettingsWindow() const
    {
        return dynamic_cast<GAME::PUZZLE_SETTINGS*>(p.SettingsWindow());
    }
    GAME::PUZZLE_RESOLUTION* ResolutionWindow() const
    {
        GAME::PUZZLE_SETTINGS* s = SettingsWindow();
        return s != nullptr ? s->resolutionWindow.get() : nullptr;
    }
    GAME::PAZZLE_PROFILE_MANAGER* Players() const { return p.PlayersWindow(); }
    bool AnyWindow() const
    {
        return p.SettingsWindow() || Players() != nullptr || p.ScoreBoard() || p.LeaderBoard() || p.TrophyPanel() ||
               p.HelpScreen() || p.QuitQuestion();
    }
    void OpenSettings()
    {
        ClickAt(*p.optionsButton);
        ASSERT_NE(SettingsWindow(), nullptr);
    }
    // On a large desktop, with a 1024x768 window the player's choice.
    void OpenResolution()
    {
        h.game.systemRes = {2560, 1600};
        Settings().screen = QAL::JENUM::SCREEN_RES_1024x768;
        Settings().fullScreen = false;
        OpenSettings();
        ClickAt(*SettingsWindow()->resolutionButton);
        ASSERT_NE(ResolutionWindow(), nullptr);
    }
    void OpenPlayers()
    {
        ClickAt(*p.upperPanel);
        ASSERT_NE(Players(), nullptr);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const auto& e : Players()->list->elements)
            out.emplace_back(e->name);
        return out;
    }
};

} // namespace

// Each window on the book, with what must stay open under it. Escape comes
// as a key held for a frame and as a tap within one; either way it closes
// the top window alone, and the book under it does not see it (it would
// ask to quit).
TEST_F(Windows, EscapeClosesTheTopWindowOnly)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> top;    // the window Escape closes
        std::function<bool()> under;  // what stays as it was
    };
    const auto none = [] { return true; };
    const Case cases[] = {
        {"score board", [&] { p.OnOffScores(); }, [&] { return p.ScoreBoard() != nullptr; }, none},
        {"leaderboard", [&] { ClickAt(*p.topButton); }, [&] { return p.LeaderBoard() != nullptr; }, none},
        {"trophy panel", [&] { ClickAt(*p.trophiesButton); }, [&] { return p.TrophyPanel() != nullptr; }, none},
        {"player window", [&] { OpenPlayers(); }, [&] { return Players() != nullptr; }, none},
        {"new player dialog",
         [&] {
             OpenPlayers();
             ClickAt(*Players()->addButton);
         },
         [&] { return Players() != nullptr && !Players()->listMode; }, [&] { return Players() != nullptr; }},
        {"settings", [&] { OpenSettings(); }, [&] { return p.SettingsWindow() != nullptr; }, none},
        {"credits",
         [&] {
             OpenSettings();
             ClickAt(*SettingsWindow()->authorsButton);
         },
         [&] { return SettingsWindow() != nullptr && SettingsWindow()->authorsWindow != nullptr; },
         [&] { return p.SettingsWindow() != nullptr; }},
        {"resolution", [&] { OpenResolution(); }, [&] { return ResolutionWindow() != nullptr; },
         [&] { return p.SettingsWindow() != nullptr; }},
        {"keep this screen?",
         [&] {
             OpenResolution();
             ClickAt(*ResolutionWindow()->optMacAir->box);
             ClickAt(*ResolutionWindow()->okButton);
         },
         [&] { return ResolutionWindow() != nullptr && ResolutionWindow()->confirm != nullptr; },
         // Back to the old screen, the choice open again.
         [&] { return ResolutionWindow() != nullptr && h.game.GetScreenWidth() == 1024; }},
        {"pocket help",
         [&] {
             Settings().showFaq = true;
             p.OnOffFAQ(PUZZLE::HELP::POCKET);
         },
         [&] { return p.HelpScreen() != nullptr; }, none},
        {"quit question", [&] { ClickAt(*p.exitButton); }, [&] { return p.QuitQuestion() != nullptr; }, none},
    };
    for (const bool tap : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tap ? ", tapped" : ", held a frame"));
            c.open();
            h.Frame();
            ASSERT_TRUE(c.top()) << "opened";
            tap ? h.Tap(VK_ESCAPE) : h.Key(VK_ESCAPE);
            h.Frames(3);
            EXPECT_FALSE(c.top());
            EXPECT_TRUE(c.under());
            EXPECT_FALSE(p.QuitQuestion()) << "the book saw the Escape too";
            EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
            // Whatever stays open is closed the same way, one at a time.
            for (int i = 0; i < 3 && AnyWindow(); ++i)
                h.Key(VK_ESCAPE);
            ASSERT_FALSE(AnyWindow());
        }
    }
}

// The player list takes Enter as OK, like the other windows; a tapped
// Enter that answers the name dialog does not answer the list too.
TEST_F(Windows, KeysTypedWithinOneFrameEachCountOnce)
{
    const std::string first = GAME::PROFILE::DefaultName();
    OpenPlayers();
    ClickAt(*Players()->addButton);
    // A name and Enter, every key down and up again before one frame.
    for (const char* letter : {"Ю", "л", "я", "я"})
        GameHarness::PushTap(0x41, letter);
    GameHarness::PushTap(VK_RETURN);
    h.Frame();
    h.Frames(8);
    ASSERT_NE(Players(), nullptr) << "the Enter was not the list's too";
    EXPECT_TRUE(Players()->listMode);
    EXPECT_EQ(Names(), (std::vector<std::string>{first, "Юляя"}));
    EXPECT_EQ(p.profile->playerName, first);
    h.Tap(VK_RETURN);
    h.Frames(2);
    EXPECT_EQ(Players(), nullptr);
    EXPECT_EQ(p.profile->playerName, "Юляя") << "the name added is the one chosen";
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK) << "the Enter started no picture";
}

// Pressed and released before one frame: each kind of button acts once.
// The book's buttons toggle their boards, so a second activation would
// close what the first opened.
TEST_F(Windows, AClickWithinOneFrameActsOnce)
{
    const auto quickClickAt = [&](const JSPRITE& s) {
        h.QuickClick(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y));
        h.Frames(3);
    };
    quickClickAt(*p.topButton);
    auto* board = dynamic_cast<GAME::LIDER_BOARD*>(p.LeaderBoard());
    ASSERT_NE(board, nullptr);
    quickClickAt(*board->okButton);
    EXPECT_FALSE(p.LeaderBoard());

    quickClickAt(*p.upperPanel);
    ASSERT_NE(Players(), nullptr);
    quickClickAt(*Players()->cancelButton);
    EXPECT_EQ(Players(), nullptr);
    EXPECT_FALSE(AnyWindow());
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
}
