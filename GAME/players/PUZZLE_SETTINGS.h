#pragma once
// The main settings window, opened from the book: music and sound volume,
// the game's cursor, quick placement of pieces, and the way to the screen
// resolution and the credits. It changes only its own copies; OK writes
// them into the player's record, Cancel leaves the record as it was.
#include <memory>

#include "GAME/players/SETTINGS_WINDOW.h"
#include "ST/files/Language.h"
#include "ST/gfx/JFONT.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JBUTTONMAP4.h"

namespace GAME {

class PUZZLE_AUTHORS;
class PUZZLE_RESOLUTION;

class PUZZLE_SETTINGS : public SETTINGS_WINDOW {
public:
    // What Update answers besides the shared changes.
    enum RESULT {
        COLLECTOR_TOGGLED = 8,
        LANGUAGE_CHOSEN = 9,
        FULL_SCREEN_TOGGLED = 3,
        APPLY_SCREEN = -15,  // the record's screen is to be applied now
    };
    // The command that tells Update the screen changed under it: the
    // window lays itself out again and answers 0.
    static constexpr int SCREEN_CHANGED = 15;

    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JBUTTONCHK> collectorBox;
    // One box a language, in kLanguages' order; exactly one is checked.
    std::unique_ptr<JBUTTONCHK> languageBox[2];
    std::unique_ptr<JBUTTONMAP4> resolutionButton, authorsButton;
    std::unique_ptr<PUZZLE_AUTHORS> authorsWindow;
    std::unique_ptr<PUZZLE_RESOLUTION> resolutionWindow;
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

    int Update(int command = 0, float = 0.0f) override;
    // The credits or the resolution window, while open, stand in its place
    // over its shade.
    int Render(int = 0) override;
    // The texts are read once at start: another language shows from the next.
    bool LanguageWaitsForRestart() const;

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    int UpdateSubWindow();
    int UpdateOwn();
    int UpdateLanguage();
    void RenderLanguage(float w) const;
    void ApplyLanguage() const;
};

} // namespace GAME
