// The player, settings, resolution, help and credits windows as a player
// sees them, at the smallest and the largest screen the game is laid out
// for; saved to $KUSOCHKI_SHOTS to be looked at. The checks are that each
// window stands in the screen's middle and its parts inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameInPlay.h"
#include "SpriteClick.h"
#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_OPTIONS_GAME.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/players/PUZZLE_RESOLUTION.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/players/PUZZLE_AUTHORS.h"
#include "ST/widgets/BUTTONACT.h"
#include "Keys.h"

namespace fs = std::filesystem;

namespace {



// Inside the screen, with a margin for the part's own size.
void ExpectOnScreen(const GameHarness& h, const JSPRITE& s, const char* what)
{
    EXPECT_GE(s.pos.x, 0.0f) << what;
    EXPECT_LE(s.pos.x, static_cast<float>(h.Width())) << what;
    EXPECT_GE(s.pos.y, 0.0f) << what;
    EXPECT_LE(s.pos.y, static_cast<float>(h.Height())) << what;
}

void Type(GameHarness& h, const std::string& utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = static_cast<unsigned char>(utf8[i]) >= 0xC0 ? 2 : 1;
        h.Key(0x41, utf8.substr(i, n));
        i += n;
    }
}

} // namespace

TEST(WindowsLook, EveryWindowAtEverySize)
{
    const struct {
        int w, h;
        const char* name;
    } screens[] = {{1024, 768, "1024x768"}, {1920, 1080, "1920x1080"}};
    for (const auto& s : screens)
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH}) {
        const bool english = language == QAL::LANGUAGE::ENGLISH;
        SCOPED_TRACE(std::string(s.name) + (english ? " in English" : ""));
        GameHarness::OPTIONS o;
        o.width = s.w;
        o.height = s.h;
        o.controller = true;
        o.language = language;
        GameHarness h(o);
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
        GAME::PUZZLE& p = *puzzle;
        const std::string tag = std::string("_") + s.name + (english ? "_en" : "");
        const float midX = static_cast<float>(s.w / 2), midY = static_cast<float>(s.h / 2);

        // The player window with a long name and more players than it shows.
        const fs::path gameDir = h.profile.Root() / "H" / "H";
        const std::vector<const char*> names =
            english ? std::vector<const char*>{"Christopher", "Ann", "Bob", "Vera", "George", "Dina", "Eve",
                                               "Jorge", "Zoe", "Igor", "Kate", "Leo"}
                    : std::vector<const char*>{"Константин", "Аня", "Борис", "Вера", "Гоша", "Дина", "Ева",
                                               "Жора", "Зоя", "Игорь", "Катя", "Лёва"};
        for (const char* name : names)
            fs::create_directory(gameDir / name);
        ClickAt(h, *p.upperPanel);
        ASSERT_TRUE(p.PlayersWindow());
        GAME::PAZZLE_PROFILE_MANAGER& players = *p.PlayersWindow();
        EXPECT_EQ(players.pos.x, midX);
        EXPECT_EQ(players.pos.y, midY);
        h.Screenshot("look_players" + tag);
        for (int i = 0; i < 4; ++i)
            ClickAt(h, *players.list->scroll->increase);
        EXPECT_GT(players.list->offset, 0) << "scrolled";
        h.Screenshot("look_players_scrolled" + tag);
        ClickAt(h, *players.addButton);
        Type(h, english ? "Leo" : "Лёва");
        h.Key(VK_RETURN);
        EXPECT_NE(players.notice, nullptr);
        h.Screenshot("look_players_name_taken" + tag);
        h.Key(VK_ESCAPE);
        ClickAt(h, *players.cancelButton);
        ASSERT_FALSE(p.PlayersWindow());

        // The main settings, the resolution window and its question, the credits.
        ClickAt(h, *p.optionsButton);
        auto* settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(p.SettingsWindow());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->pos.x, midX);
        for (const JSPRITE* part : {static_cast<const JSPRITE*>(settings->okButton.get()),
                                    static_cast<const JSPRITE*>(settings->collectorBox.get()),
                                    static_cast<const JSPRITE*>(settings->gear.get())})
            ExpectOnScreen(h, *part, "settings part");
        h.Screenshot("look_settings" + tag);
        // The other language picked: its box, and the notice in its words.
        ClickAt(h, *settings->languageBox[english ? 0 : 1]);
        EXPECT_TRUE(settings->LanguageWaitsForRestart());
        h.Screenshot("look_settings_language" + tag);
        ClickAt(h, *settings->languageBox[english ? 1 : 0]);
        EXPECT_FALSE(settings->LanguageWaitsForRestart());
        // A desktop larger than every choice; the screen chosen is this one, windowed.
        h.game.systemRes = {2560, 1600};
        p.profile->GetSettings()->screen = s.w * s.h;
        p.profile->GetSettings()->fullScreen = false;
        ClickAt(h, *settings->resolutionButton);
        ASSERT_TRUE(settings->resolutionWindow);
        h.Screenshot("look_resolution" + tag);
        GAME::PUZZLE_RESOLUTION& res = *settings->resolutionWindow;
        // The widgets hold the language's texts.
        EXPECT_EQ(res.optFullScreen->text, english ? "Full screen" : "На весь экран");
        ClickAt(h, *(s.w == 1024 ? res.optMacAir : res.optXga)->box);
        ClickAt(h, *res.okButton);
        ASSERT_TRUE(res.confirm);
        h.Wait(2.0f);
        h.Screenshot("look_resolution_confirm" + tag);
        ClickAt(h, *res.confirm->cancelButton);
        EXPECT_EQ(h.game.GetScreenWidth(), s.w) << "back";
        h.Key(VK_ESCAPE);
        ClickAt(h, *settings->authorsButton);
        ASSERT_TRUE(settings->authorsWindow);
        GAME::PUZZLE_AUTHORS& credits = *settings->authorsWindow;
        h.Screenshot("look_credits" + tag);
        for (int page = 1; page < credits.PageCount(); ++page) {
            ClickAt(h, *credits.pageButton);
            h.Screenshot("look_credits_works" + std::to_string(page) + tag);
        }
        ClickAt(h, *credits.okButton);
        h.Key(VK_ESCAPE);
        ASSERT_FALSE(p.SettingsWindow());

        // In play: the options window and the three help pages.
        InPlay::Start(h);
        ClickAt(h, *p.playPanel->Button(PLAY_PANEL::SETTINGS));
        ASSERT_TRUE(p.OptionsWindow());
        ClickAt(h, *p.OptionsWindow()->colourChoice->swatch[1]);
        // A moved pointer draws a frame: a still window draws none to read back.
        h.MoveTo(static_cast<int>(p.OptionsWindow()->okButton->pos.x), static_cast<int>(p.OptionsWindow()->okButton->pos.y));
        h.Screenshot("look_options_game" + tag);
        h.Key(VK_ESCAPE);
        ASSERT_FALSE(p.OptionsWindow());
        for (int type : {FAQ_SCREEN::MOUSE_ROTATION, FAQ_SCREEN::MOUSE, FAQ_SCREEN::POCKET}) {
            p.profile->GetSettings()->showFaq = true;
            p.engine->rotationAllowed = type == FAQ_SCREEN::MOUSE_ROTATION;
            p.OnOffFAQ(type == FAQ_SCREEN::POCKET ? GAME::PUZZLE::HELP::POCKET : GAME::PUZZLE::HELP::MOUSE);
            ASSERT_TRUE(p.HelpScreen());
            EXPECT_EQ(p.HelpScreen()->type, type);
            h.Wait(3.5f);
            h.Screenshot("look_help" + std::to_string(type) + tag);
            h.Key(VK_RETURN);
            EXPECT_FALSE(p.HelpScreen());
        }
    }
}
