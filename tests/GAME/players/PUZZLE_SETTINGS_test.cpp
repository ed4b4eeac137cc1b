// The settings windows in the running game: the main one from the book's
// options button, the in-game one from the play panel. Volumes, cursor and
// colour are heard and seen at once and kept only on OK.
#include <gtest/gtest.h>

#include <string>

#include <SDL.h>

#include "GAME/context/CONTEXT.h"
#include "MenuGame.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/players/PUZZLE_OPTIONS_GAME.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "ST/app/GAME_CONFIG.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/Language.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JSLIDER_E.h"

using GAME::PUZZLE_OPTIONS_GAME;
using GAME::PUZZLE_SETTINGS;

namespace {

constexpr int FULL = 128;  // the mixer's loudest

int MixerVolume(float v) { return static_cast<int>(v * FULL); }

class SettingsGame : public MenuGame {
protected:
    SettingsGame() : MenuGame(1024, 768, true) {}

    PUZZLE_SETTINGS& Open()
    {
        ClickAt(*p.optionsButton);
        auto* s = dynamic_cast<PUZZLE_SETTINGS*>(p.SettingsWindow());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The knob dragged to the percent, a frame at a time.
    void DragKnob(QAL::JSLIDER_E& s, float percent)
    {
        h.Drag(static_cast<int>(s.knobX), static_cast<int>(s.knobY), static_cast<int>(s.KnobFor(percent)),
               static_cast<int>(s.knobY), 20);
    }
    bool GameCursorShown() const
    {
        return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE && Mouse->GetColor() == static_cast<int>(0xFFFFFFFFu);
    }
};

// The colour of the play field where no window covers it: a strip along
// the right edge, averaged, so that a piece lying there cannot hide it.
uint32_t FieldStrip(GameHarness& h, const std::vector<uint32_t>& shot)
{
    uint64_t r = 0, g = 0, b = 0, n = 0;
    for (int y = 200; y < 560; y += 4)
        for (int x = 940; x < 968; x += 4) {
            const uint32_t c = h.At(shot, x, y);
            r += (c >> 16) & 0xFF;
            g += (c >> 8) & 0xFF;
            b += c & 0xFF;
            ++n;
        }
    return static_cast<uint32_t>(((r / n) << 16) | ((g / n) << 8) | (b / n));
}

} // namespace

TEST_F(SettingsGame, TheMusicFollowsTheSliderAndCancelPutsItBack)
{
    ASSERT_NE(eBack1, nullptr);
    const float before = Settings().musicVolume;
    PUZZLE_SETTINGS& s = Open();
    EXPECT_NEAR(eBack1->Volume(), MixerVolume(before), 1);
    DragKnob(*s.musicSlider, 50.0f);
    EXPECT_NEAR(s.GetMusicVolume(), 0.5f, 0.03f);
    EXPECT_NEAR(eBack1->Volume(), MixerVolume(0.5f), 4) << "heard while the slider moves";
    EXPECT_NEAR(eBack2->Volume(), MixerVolume(0.5f), 4);
    EXPECT_FLOAT_EQ(Settings().musicVolume, before) << "the record waits for OK";
    ClickAt(*s.cancelButton);
    EXPECT_FALSE(p.SettingsWindow());
    EXPECT_NEAR(eBack1->Volume(), MixerVolume(before), 1);
    EXPECT_FLOAT_EQ(Settings().musicVolume, before);
}

TEST_F(SettingsGame, TheSoundFollowsTheSliderAndOkKeepsIt)
{
    PUZZLE_SETTINGS& s = Open();
    DragKnob(*s.soundSlider, 90.0f);
    EXPECT_NEAR(eButton->Volume(), MixerVolume(s.GetSoundVolume()), 1);
    EXPECT_NEAR(eElPut->Volume(), MixerVolume(s.GetSoundVolume()), 1);
    EXPECT_GT(s.GetSoundVolume(), 0.8f);
    const float chosen = s.GetSoundVolume();
    h.Key(VK_RETURN);
    EXPECT_FALSE(p.SettingsWindow());
    EXPECT_FLOAT_EQ(Settings().soundVolume, chosen);
    // Kept on disk: a new start reads it back.
    delete puzzle;
    puzzle = new GAME::PUZZLE();
    h.Frames(2);
    EXPECT_FLOAT_EQ(puzzle->profile->GetSettings()->soundVolume, chosen);
}

TEST_F(SettingsGame, TheCursorSwitchesAtOnceAndQuickPlacementWaitsForOk)
{
    ASSERT_TRUE(GameCursorShown());
    PUZZLE_SETTINGS& s = Open();
    ClickAt(*s.cursorBox);
    EXPECT_FALSE(GameCursorShown()) << "the system's cursor at once";
    ClickAt(*s.collectorBox);
    EXPECT_FALSE(Settings().fastCollector);
    h.Key(VK_ESCAPE);
    EXPECT_TRUE(GameCursorShown()) << "Cancel brings the game's cursor back";
    EXPECT_FALSE(Settings().fastCollector);

    PUZZLE_SETTINGS& again = Open();
    ClickAt(*again.cursorBox);
    ClickAt(*again.collectorBox);
    ClickAt(*again.okButton);
    EXPECT_FALSE(GameCursorShown());
    EXPECT_FALSE(Settings().customCursor);
    EXPECT_TRUE(Settings().fastCollector);
}

TEST_F(SettingsGame, InPlayTheTableTakesTheChosenColourAndCancelRestoresIt)
{
    Play();
    ASSERT_EQ(Settings().background, 0xFFFFFFFFu);
    const uint32_t white = FieldStrip(h, h.Screenshot());
    BUTTONACT* settings = p.playPanel->Button(PLAY_PANEL::SETTINGS);
    ASSERT_NE(settings, nullptr);
    ClickAt(*settings);
    ASSERT_TRUE(p.OptionsWindow());
    PUZZLE_OPTIONS_GAME& w = *p.OptionsWindow();
    EXPECT_EQ(w.colourChoice->selected, 3);
    ClickAt(*w.colourChoice->swatch[2]);
    EXPECT_EQ(w.GetColor(), static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_2));
    const uint32_t blue = FieldStrip(h, h.Screenshot("options_game_colour_1024x768"));
    EXPECT_NE(blue, white) << "the table is recoloured at once";
    EXPECT_GT(blue & 0xFF, (blue >> 16) & 0xFF) << "and blue";
    ClickAt(*w.cancelButton);
    EXPECT_FALSE(p.OptionsWindow());
    EXPECT_EQ(Settings().background, 0xFFFFFFFFu);
    EXPECT_EQ(FieldStrip(h, h.Screenshot()), white);

    ClickAt(*settings);
    ASSERT_TRUE(p.OptionsWindow());
    ClickAt(*p.OptionsWindow()->colourChoice->swatch[1]);
    h.Key(VK_RETURN);
    EXPECT_EQ(Settings().background, static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_1));
    EXPECT_EQ(p.mode, GAME::PUZZLE::MODE_PLAY);
}

// Escape is Cancel in both settings windows: what was heard and seen of a
// change is undone, and the record keeps what it had.
TEST_F(SettingsGame, EscapeDiscardsEveryChangeAsCancelDoes)
{
    const float music = Settings().musicVolume;
    const uint32_t colour = Settings().background;
    ASSERT_TRUE(GameCursorShown());
    struct WINDOW {
        QAL::JSLIDER_E* music;
        JBUTTONCHK* cursor;
        JBUTTONMAP4* cancel;
    };
    const auto inBook = [&] {
        PUZZLE_SETTINGS& s = Open();
        return WINDOW{s.musicSlider.get(), s.cursorBox.get(), s.cancelButton.get()};
    };
    const auto inPlay = [&] {
        ClickAt(*p.playPanel->Button(PLAY_PANEL::SETTINGS));
        PUZZLE_OPTIONS_GAME& w = *p.OptionsWindow();
        ClickAt(*w.colourChoice->swatch[1]);
        return WINDOW{w.musicSlider.get(), w.cursorBox.get(), w.cancelButton.get()};
    };
    for (const bool playing : {false, true}) {
        if (playing)
            Play();
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(std::string(playing ? "in play" : "in the book") + (escape ? ", Escape" : ", Cancel"));
            const WINDOW w = playing ? inPlay() : inBook();
            DragKnob(*w.music, 60.0f);
            ClickAt(*w.cursor);
            ASSERT_FALSE(GameCursorShown()) << "the change is seen at once";
            ASSERT_NEAR(eBack1->Volume(), MixerVolume(0.6f), 4) << "and heard";
            if (escape)
                h.Key(VK_ESCAPE);
            else
                ClickAt(*w.cancel);
            EXPECT_FALSE(p.SettingsWindow() || p.OptionsWindow());
            EXPECT_FLOAT_EQ(Settings().musicVolume, music);
            EXPECT_NEAR(eBack1->Volume(), MixerVolume(music), 1);
            EXPECT_TRUE(Settings().customCursor);
            EXPECT_TRUE(GameCursorShown());
            EXPECT_EQ(Settings().background, colour);
            EXPECT_FALSE(p.QuitQuestion()) << "the Escape went no further";
        }
    }
}

// A colour of the record that is none of the four selects the first swatch
// while the table keeps that colour until one is picked.
TEST_F(SettingsGame, AnUnknownStoredColourSelectsTheFirstSwatchOnly)
{
    Play();
    Settings().background = 0xFF123456u;
    p.engine->SetColored(Settings().background);
    const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    GAME::PUZZLE_OPTIONS_GAME w(&Settings());
    EXPECT_EQ(w.colourChoice->selected, 0);
    EXPECT_EQ(w.GetColor(), 0xFF123456u);
}

// The texts are read once at start: a language picked is kept in game.xml on
// OK and shown from the next start, with a notice in its own words till then.
TEST_F(SettingsGame, ALanguagePickedIsKeptOnOkForTheNextStart)
{
    const QAL::LOCALE_ENV russianDesktop{nullptr, nullptr, nullptr, "ru_RU.UTF-8"};
    const std::string gameXml = std::string(h.game.GetGameProfileDirg()) + "game.xml";
    PUZZLE_SETTINGS* s = &Open();
    ASSERT_EQ(s->languageBox[0]->checked, 1) << "the texts' language";
    EXPECT_EQ(s->languageBox[1]->checked, 0);
    ClickAt(*s->languageBox[1]);
    EXPECT_EQ(s->languageBox[0]->checked, 0);
    EXPECT_EQ(s->languageBox[1]->checked, 1);
    EXPECT_TRUE(s->LanguageWaitsForRestart());
    ClickAt(*s->languageBox[1]);
    EXPECT_EQ(s->languageBox[1]->checked, 1) << "one of the two stays chosen";
    ClickAt(*s->cancelButton);
    EXPECT_EQ(h.game.languageChoice, "");
    EXPECT_EQ(GAME_CONFIG::LanguageIn(gameXml), "");

    s = &Open();
    EXPECT_EQ(s->languageBox[0]->checked, 1) << "Cancel kept nothing";
    ClickAt(*s->languageBox[1]);
    ClickAt(*s->okButton);
    EXPECT_FALSE(p.SettingsWindow());
    EXPECT_EQ(h.game.languageChoice, "en");
    EXPECT_EQ(GAME_CONFIG::LanguageIn(gameXml), "en");
    EXPECT_EQ(QAL::ChooseLanguage("", GAME_CONFIG::LanguageIn(gameXml), russianDesktop), QAL::LANGUAGE::ENGLISH)
        << "the next start";
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SETTINGS_MENU_HEADER, "Настройки") << "this run's texts stay";
    // A later resolution change keeps the choice.
    h.game.CreateConfig(1024, 768, false, false);
    EXPECT_EQ(GAME_CONFIG::LanguageIn(gameXml), "en");

    s = &Open();
    EXPECT_EQ(s->languageBox[1]->checked, 1) << "the choice waiting for the next start";
    EXPECT_TRUE(s->LanguageWaitsForRestart());
    ClickAt(*s->languageBox[0]);
    EXPECT_FALSE(s->LanguageWaitsForRestart());
    h.Key(VK_RETURN);
    EXPECT_EQ(GAME_CONFIG::LanguageIn(gameXml), "ru");
}
