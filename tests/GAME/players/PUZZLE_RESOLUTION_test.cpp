// The screen resolution through the settings window of the running game:
// the options a desktop offers, a change that is confirmed, one that is
// left to run out, and the whole game laid out again for the new screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/context/CONTEXT.h"
#include "MenuGame.h"
#include "TextFile.h"
#include "GAME/players/APPLY_RESOLUTION.h"
#include "GAME/players/PUZZLE_RESOLUTION.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/puzzle/BOARD_PIECE.h"
#include "GAME/screens/PuzzleReset.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/widgets/BUTTONACT.h"

namespace fs = std::filesystem;
using GAME::PUZZLE_RESOLUTION;
using GAME::PUZZLE_SETTINGS;

namespace {

class Resolution : public MenuGame {
protected:
    PUZZLE_SETTINGS* settings = nullptr;

    // A windowed 1024x768 screen chosen, whatever desktop the test runs on.
    void SetUp() override
    {
        MenuGame::SetUp();
        Settings().screen = QAL::JENUM::SCREEN_RES_1024x768;
        Settings().fullScreen = false;
    }

    // The window as a desktop of that size offers it.
    PUZZLE_RESOLUTION& Open(JST::iPOINT desktop = {2560, 1600})
    {
        h.game.systemRes = desktop;
        ClickAt(*p.optionsButton);
        settings = dynamic_cast<PUZZLE_SETTINGS*>(p.SettingsWindow());
        EXPECT_NE(settings, nullptr);
        ClickAt(*settings->resolutionButton);
        EXPECT_TRUE(settings->resolutionWindow);
        return *settings->resolutionWindow;
    }
    std::string GameXml() { return ReadTextFile(h.profile.Root() / "H" / "H" / "game.xml"); }
    JST::iPOINT Screen() const { return {h.game.GetScreenWidth(), h.game.GetScreenHeight()}; }
};

bool Ticked(const std::unique_ptr<GAME::CHEBOX_TEXT>& o) { return o && o->IsChecked(); }

} // namespace

TEST_F(Resolution, ADesktopOffersOnlyTheSizesSmallerThanItself)
{
    const struct {
        JST::iPOINT desktop;
        bool macAir, fullHd;
    } cases[] = {
        {{2560, 1600}, true, true},
        {{1920, 1080}, true, false},
        {{1366, 768}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.desktop.x) + "x" + std::to_string(c.desktop.y));
        PUZZLE_RESOLUTION& r = Open(c.desktop);
        EXPECT_TRUE(r.optXga);
        EXPECT_EQ(r.optMacAir != nullptr, c.macAir);
        EXPECT_EQ(r.optFullHd != nullptr, c.fullHd);
        EXPECT_NE(r.optSystem->text.find(std::to_string(c.desktop.x) + "x" + std::to_string(c.desktop.y)),
                  std::string::npos);
        h.Key(VK_ESCAPE);
        h.Key(VK_ESCAPE);
        EXPECT_FALSE(p.SettingsWindow());
    }
}

TEST_F(Resolution, AStoredSizeTheDesktopDoesNotOfferTicksNothing)
{
    PUZZLE_RESOLUTION& r = Open({1920, 1080});
    r.ChangeResolution(QAL::JENUM::SCREEN_RES_1920x1080);
    EXPECT_FALSE(Ticked(r.optXga) || Ticked(r.optMacAir) || Ticked(r.optFullHd) || Ticked(r.optSystem));
    r.ChangeResolution(QAL::JENUM::SCREEN_RES_1024x768);
    EXPECT_TRUE(Ticked(r.optXga));
}

TEST_F(Resolution, TheSystemSizeLocksFullScreenOnAndEscapeForgetsTheChoice)
{
    PUZZLE_RESOLUTION& r = Open();
    ASSERT_TRUE(Ticked(r.optXga));
    EXPECT_FALSE(r.optFullScreen->IsChecked());
    ClickAt(*r.optSystem->box);
    EXPECT_TRUE(Ticked(r.optSystem));
    EXPECT_FALSE(Ticked(r.optXga));
    EXPECT_TRUE(r.optFullScreen->IsChecked());
    ClickAt(*r.optFullScreen->box);
    EXPECT_TRUE(r.optFullScreen->IsChecked()) << "locked on";
    EXPECT_EQ(Settings().screen, QAL::JENUM::SCREEN_RES_DESKTOP);
    EXPECT_TRUE(Settings().fullScreen);
    h.Key(VK_ESCAPE);
    EXPECT_FALSE(settings->resolutionWindow);
    EXPECT_EQ(Settings().screen, QAL::JENUM::SCREEN_RES_1024x768);
    EXPECT_FALSE(Settings().fullScreen);
    EXPECT_EQ(Screen().x, 1024);
}

TEST_F(Resolution, OkWithoutAChangeClosesWithoutAsking)
{
    PUZZLE_RESOLUTION& r = Open();
    ClickAt(*r.okButton);
    EXPECT_FALSE(settings->resolutionWindow);
    EXPECT_TRUE(p.SettingsWindow());
}

TEST_F(Resolution, AConfirmedChangeIsKeptAndTheGameLaidOutForIt)
{
    PUZZLE_RESOLUTION& r = Open();
    ASSERT_TRUE(r.optMacAir);
    ClickAt(*r.optMacAir->box);
    EXPECT_EQ(Settings().screen, QAL::JENUM::SCREEN_RES_1440x900);
    EXPECT_EQ(Screen().x, 1024) << "nothing applied before OK";
    ClickAt(*r.okButton);
    ASSERT_TRUE(r.confirm);
    EXPECT_EQ(Screen(), (JST::iPOINT{1440, 900})) << "applied at once, while the question waits";
    EXPECT_EQ(p.screenWidth, 1440);
    EXPECT_EQ(settings->pos.x, 720.0f) << "the settings window is in the new middle";
    EXPECT_EQ(r.confirm->pos.x, 720.0f);
    EXPECT_NE(GameXml().find("resX=\"1440\""), std::string::npos);
    h.Screenshot("resolution_confirm_1440x900");
    ClickAt(*r.confirm->okButton);
    EXPECT_FALSE(settings->resolutionWindow);
    ClickAt(*settings->okButton);
    EXPECT_FALSE(p.SettingsWindow());
    EXPECT_EQ(Screen(), (JST::iPOINT{1440, 900}));
    EXPECT_EQ(Settings().screen, QAL::JENUM::SCREEN_RES_1440x900);
    EXPECT_NE(GameXml().find("resX=\"1440\""), std::string::npos);
    EXPECT_EQ(static_cast<int>(p.playButton->pos.x), 720) << "the menu bar follows";
}

TEST_F(Resolution, AChangeNobodyConfirmsGoesBackByItself)
{
    PUZZLE_RESOLUTION& r = Open();
    ClickAt(*r.optFullHd->box);
    h.Key(VK_RETURN);
    ASSERT_TRUE(r.confirm);
    EXPECT_EQ(r.confirm->SecondsShown(), 15);
    EXPECT_EQ(Screen(), (JST::iPOINT{1920, 1080}));
    h.Wait(14.5f);
    ASSERT_TRUE(r.confirm) << "still waiting";
    EXPECT_LE(r.confirm->SecondsShown(), 1);
    h.Wait(1.0f);
    EXPECT_FALSE(r.confirm);
    EXPECT_TRUE(settings->resolutionWindow) << "the choice is open again";
    EXPECT_TRUE(Ticked(r.optXga));
    EXPECT_EQ(Screen(), (JST::iPOINT{1024, 768}));
    EXPECT_EQ(Settings().screen, QAL::JENUM::SCREEN_RES_1024x768);
    EXPECT_NE(GameXml().find("resX=\"1024\""), std::string::npos);
    EXPECT_EQ(settings->pos.x, 512.0f);
}

// A still question draws one frame for each new number and none between.
TEST_F(Resolution, TheCountdownWakesTheWaitingLoopForEachNumber)
{
    h.stillCheck = false;  // it would draw the frames left out
    PUZZLE_RESOLUTION& r = Open();
    ClickAt(*r.optFullHd->box);
    h.Key(VK_RETURN);
    ASSERT_TRUE(r.confirm);
    ASSERT_TRUE(h.Settle(5.0f));
    uint32_t due = 0;
    ASSERT_TRUE(h.WakeTime(due));
    EXPECT_LE(due - QAL::ST_TIMER::clock(), 1001u);
    const int shown = r.confirm->SecondsShown();
    ASSERT_GT(shown, 5);
    const long before = h.FramesDrawn();
    h.Wait(3.0f);
    EXPECT_EQ(r.confirm->SecondsShown(), shown - 3);
    EXPECT_EQ(h.FramesDrawn() - before, 3);
    h.Wait(static_cast<float>(shown));
    EXPECT_FALSE(r.confirm) << "and it still ends on time";
    EXPECT_EQ(Screen(), (JST::iPOINT{1024, 768}));
}

TEST_F(Resolution, TheCountdownShowsTheNearestWholeSecond)
{
    APPLY_RESOLUTION* dialog = nullptr;
    {
        const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        dialog = new APPLY_RESOLUTION();
    }
    std::unique_ptr<APPLY_RESOLUTION> owned(dialog);
    const struct {
        float left;
        int shown;
    } cases[] = {{15.0f, 15}, {14.6f, 15}, {14.4f, 14}, {0.6f, 1}, {0.49f, 0}, {0.01f, 0}};
    for (const auto& c : cases) {
        dialog->timeLeft = c.left;
        EXPECT_EQ(dialog->SecondsShown(), c.shown) << c.left;
    }
}

// Pieces lying where a smaller screen ends come onto it at once, where
// they lay relative to the table, and the play panel follows the new
// bottom edge.
TEST(ResolutionInPlay, TheWholeGameIsLaidOutAgainPiecesIncluded)
{
    GameHarness::OPTIONS o;
    o.width = 1920;
    o.height = 1080;
    o.controller = true;
    GameHarness h(o);
    ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    GAME::PUZZLE& p = *puzzle;
    ASSERT_NO_FATAL_FAILURE(InPlay::Start(h));
    int beyond = 0;
    for (size_t i = 0; i < p.engine->board.pieces.size(); ++i)
        beyond += p.engine->board.pieces[i]->pos.x > 1024 || p.engine->board.pieces[i]->pos.y > 768;
    ASSERT_GT(beyond, 0) << "a test of nothing otherwise";
    h.game.ChangeResolution(1024, 768, false);
    PuzzleReset();
    h.Frames(2);
    EXPECT_EQ(p.screenWidth, 1024);
    for (size_t i = 0; i < p.engine->board.pieces.size(); ++i) {
        const JST::fPOINT at = p.engine->board.pieces[i]->pos;
        EXPECT_TRUE(at.x >= 0 && at.x <= 1024 && at.y >= 0 && at.y <= 768) << i << ": " << at.x << ", " << at.y;
    }
    EXPECT_EQ(static_cast<int>(p.playPanel->pos.x), 512);
    h.Screenshot("resolution_play_after_1024x768");
}
