// The controller's windows over the menu and over a puzzle: the settings
// windows and the help pages, and what their answers lead to.
#include "GAME/screens/PUZZLE.h"

#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_OPTIONS_GAME.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/shared/SharedArt.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

void PUZZLE::SetMainOptions()
{
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::SETTINGS, std::make_unique<PUZZLE_SETTINGS>(
                               "DATA/PP.png", "DATA/Button.png", Ctx().res.chPTNS_GM_SLIDER, Ctx().res.chPTNS_GM_CHBOX,
                               "DATA/PP.png", "DATA/PP.png", comix, profile->GetSettings()));
}

void PUZZLE::LevelOptOnOff()
{
    if (OptionsWindow() != nullptr) {
        Close(WINDOW::OPTIONS);
        return;
    }
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::OPTIONS, std::make_unique<PUZZLE_OPTIONS_GAME>(profile->GetSettings()));
}

void PUZZLE::OnOffFAQ(HELP kind)
{
    PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    if (!settings->showFaq)
        return;
    int type = FAQ_SCREEN::POCKET;
    if (kind == HELP::MOUSE)
        type = engine != nullptr && engine->rotationAllowed ? FAQ_SCREEN::MOUSE_ROTATION : FAQ_SCREEN::MOUSE;
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::HELP, std::make_unique<FAQ_SCREEN>(type));
    // The pocket help ends the sequence: once per player.
    if (type == FAQ_SCREEN::POCKET)
        settings->showFaq = false;
}

// Closed already: the player's record has the window's values or its old ones.
void PUZZLE::AnswerSettings()
{
    SetPrefences();
    SettingsOff();
}

void PUZZLE::SettingsChanged(int change)
{
    PUZZLE_SETTINGS& window = *SettingsWindow();
    switch (change) {
    case PUZZLE_SETTINGS::CURSOR_TOGGLED:
        ApplyCursor(window.GetCursorState());
        break;
    case PUZZLE_SETTINGS::MUSIC_MOVED:
        SetVolumeMelody(window.GetMusicVolume());
        break;
    case PUZZLE_SETTINGS::SOUND_MOVED:
        SetVolume(window.GetSoundVolume());
        break;
    case PUZZLE_SETTINGS::APPLY_SCREEN:
        SetPrefences();
        // The window lays itself out for the new screen and goes on.
        if (PUZZLE_SETTINGS* open = SettingsWindow())
            open->Update(PUZZLE_SETTINGS::SCREEN_CHANGED, 0.0f);
        break;
    default:
        break;
    }
}

// Closed already: the player's record has the window's values or its old
// ones, the field's colour too.
void PUZZLE::AnswerOptions()
{
    SetPrefences();
    if (engine != nullptr)
        engine->SetColored(profile->GetSettings()->background);
}

void PUZZLE::OptionsChanged(int change)
{
    PUZZLE_OPTIONS_GAME& window = *OptionsWindow();
    switch (change) {
    case PUZZLE_OPTIONS_GAME::COLOUR_CHOSEN:
        if (engine != nullptr)
            engine->SetColored(window.GetColor());
        break;
    case PUZZLE_OPTIONS_GAME::CURSOR_TOGGLED:
        ApplyCursor(window.GetCursorState());
        break;
    case PUZZLE_OPTIONS_GAME::MUSIC_MOVED:
        SetVolumeMelody(window.GetMusicVolume());
        break;
    case PUZZLE_OPTIONS_GAME::SOUND_MOVED:
        SetVolume(window.GetSoundVolume());
        break;
    default:
        break;
    }
}

} // namespace GAME
