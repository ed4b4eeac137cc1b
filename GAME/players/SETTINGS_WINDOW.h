#pragma once
// What the two settings windows share: music and sound volume, the game's
// cursor, their ornaments and their title. Each changes only its own
// copies; OK writes them into the player's record, Cancel leaves the
// record as it was. Neither clicks on its answer: its opener does.
#include <memory>

#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JSLIDER_E.h"

namespace GAME {

class SETTINGS_WINDOW : public MODAL_WINDOW {
public:
    // What Update answers while the window is open; OK and Cancel are
    // its Result.
    enum CHANGE { NO_CHANGE = 0, MUSIC_MOVED = 5, SOUND_MOVED = 6, CURSOR_TOGGLED = 7 };

    PUZZLE_PLAYER_PROFILE* settings = nullptr;  // not owned
    std::unique_ptr<QAL::JSLIDER_E> musicSlider, soundSlider;
    std::unique_ptr<JBUTTONCHK> cursorBox;
    std::unique_ptr<JSPRITE> gear, piano, violin;
    float musicVolume = 0.0f;
    float soundVolume = 0.0f;
    bool cursorOn = false;

    bool GetCursorState() const { return cursorOn; }
    float GetMusicVolume() const { return musicVolume; }
    float GetSoundVolume() const { return soundVolume; }

protected:
    // The record's values, or the defaults when there is none; the labels
    // are written in labelFont, the gear stands gearGap pixels right of
    // the title. Art from the current pack (the GUI pack).
    SETTINGS_WINDOW(PUZZLE_PLAYER_PROFILE* record, const char* checkBox, const char* title, QAL::JFONT* labelFont,
                    int gearGap);
    // The derived window calls it once its own parts exist: the layout,
    // then the sliders take their values where they stand.
    void Open();
    const PUZZLE_PLAYER_PROFILE& Record() const;
    void LayoutShared(int x, int y);
    // The sliders and the box; NO_CHANGE when none of them moved.
    int UpdateShared();
    // The ornaments, the title, the volumes and the cursor box with their labels.
    void RenderShared() const;
    // A label left of the window's controls, at height y.
    void Label(const char* text, float y) const;
    // This window's copies into the record, on OK.
    void KeepShared() const;

private:
    const char* title;
    QAL::JFONT* labelFont;
    int gearGap;
    PUZZLE_PLAYER_PROFILE defaults;
};

} // namespace GAME
