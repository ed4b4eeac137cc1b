#pragma once
// The options window of a puzzle in play: music and sound volume, the
// game's cursor and the colour of the play field. Like the main settings
// window it changes only its copies until OK.
#include <cstdint>
#include <memory>

#include "GAME/players/CHOICE_COLOR.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JSLIDER_E.h"

namespace GAME {

class PUZZLE_OPTIONS_GAME : public JSPRITE {
public:
    // What Update answers besides 0 (nothing), 1 (OK) and -1 (Cancel).
    enum RESULT { MUSIC_MOVED = 5, SOUND_MOVED = 6, CURSOR_TOGGLED = 7, COLOUR_CHOSEN = 8 };

    PUZZLE_PLAYER_PROFILE* settings = nullptr;  // not owned
    std::unique_ptr<QAL::JSLIDER_E> musicSlider, soundSlider;
    std::unique_ptr<JBUTTONCHK> cursorBox;
    std::unique_ptr<JBUTTONMAP4> okButton, cancelButton;
    std::unique_ptr<CHOICE_COLOR> colourChoice;
    std::unique_ptr<JSPRITE> gear, piano, violin;
    uint32_t colour = 0xFFFFFFFFu;
    float musicVolume = 0.0f;
    float soundVolume = 0.0f;
    bool cursorOn = false;

    // Made with the GUI pack current, at the screen's middle.
    explicit PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* settings);
    ~PUZZLE_OPTIONS_GAME() override;

    int Update(int, float) override;
    int Render(int) override;

    bool GetCursorState() const { return cursorOn; }
    float GetMusicVolume() const { return musicVolume; }
    float GetSoundVolume() const { return soundVolume; }
    uint32_t GetColor() const { return colour; }
    // Places everything about the screen's middle again, after the screen
    // changed under the open window.
    void Reset();
};

} // namespace GAME
