#pragma once
// The main settings window, opened from the book: music and sound volume,
// the game's cursor, quick placement of pieces, and the way to the screen
// resolution and the credits. It changes only its own copies; OK writes
// them into the player's record, Cancel leaves the record as it was.
#include <memory>

#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/files/Language.h"
#include "ST/widgets/JSLIDER_E.h"

namespace GAME {

class PUZZLE_AUTHORS;
class PUZZLE_RESOLUTION;

class PUZZLE_SETTINGS : public JSPRITE {
public:
    // What Update answers besides 0 (nothing), 1 (OK) and -1 (Cancel).
    enum RESULT {
        MUSIC_MOVED = 5,
        SOUND_MOVED = 6,
        CURSOR_TOGGLED = 7,
        COLLECTOR_TOGGLED = 8,
        LANGUAGE_CHOSEN = 9,
        FULL_SCREEN_TOGGLED = 3,
        APPLY_SCREEN = -15,  // the record's screen is to be applied now
    };
    // The command that tells Update the screen changed under it: the
    // window lays itself out again and answers 0.
    static constexpr int SCREEN_CHANGED = 15;

    PUZZLE_PLAYER_PROFILE* settings = nullptr;  // not owned
    QAL::JFONT* font = nullptr;                 // not owned
    std::unique_ptr<QAL::JSLIDER_E> musicSlider, soundSlider;
    std::unique_ptr<JBUTTONCHK> cursorBox, collectorBox;
    // One box a language, in kLanguages' order; exactly one is checked.
    std::unique_ptr<JBUTTONCHK> languageBox[2];
    std::unique_ptr<JBUTTONMAP4> resolutionButton, authorsButton;
    std::unique_ptr<JBUTTONMAP4> okButton, cancelButton;
    std::unique_ptr<JSPRITE> gear, piano, violin;
    std::unique_ptr<PUZZLE_AUTHORS> authorsWindow;
    std::unique_ptr<PUZZLE_RESOLUTION> resolutionWindow;
    float musicVolume = 0.0f;
    float soundVolume = 0.0f;
    bool cursorOn = false;
    bool collectorOn = false;
    // The language the boxes show: the player's pending choice, else the
    // texts'. Written into game.xml on OK when the player picked one.
    QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN;
    bool languagePicked = false;

    static constexpr QAL::LANGUAGE kLanguages[2] = {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH};

    // Of the six names only the fourth, the check box image, is used. The
    // art comes from the current pack (the GUI pack).
    PUZZLE_SETTINGS(const char*, const char*, const char*, const char* checkBox, const char*, const char*,
                    QAL::JFONT* font, PUZZLE_PLAYER_PROFILE* settings);
    ~PUZZLE_SETTINGS() override;

    int Update(int command, float) override;
    int Render(int) override;
    void Reset();

    bool GetCursorState() const { return cursorOn; }
    float GetMusicVolume() const { return musicVolume; }
    float GetSoundVolume() const { return soundVolume; }
    // The texts are read once at start: another language shows from the next.
    bool LanguageWaitsForRestart() const;

private:
    int UpdateSubWindow();
    int UpdateOwn();
    void RenderOwn();
    int UpdateLanguage();
    void RenderLanguage(float w) const;
    void ApplyLanguage() const;
};

} // namespace GAME
