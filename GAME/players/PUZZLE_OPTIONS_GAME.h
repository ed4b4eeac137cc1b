#pragma once
// The options window of a puzzle in play: music and sound volume, the
// game's cursor and the colour of the play field. Like the main settings
// window it changes only its copies until OK.
#include <cstdint>
#include <memory>

#include "GAME/players/CHOICE_COLOR.h"
#include "GAME/players/SETTINGS_WINDOW.h"

namespace GAME {

class PUZZLE_OPTIONS_GAME : public SETTINGS_WINDOW {
public:
    // What Update answers besides the shared changes.
    enum RESULT { COLOUR_CHOSEN = 8 };

    std::unique_ptr<CHOICE_COLOR> colourChoice;
    uint32_t colour = 0xFFFFFFFFu;

    // Made with the GUI pack current, at the screen's middle.
    explicit PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* settings);
    ~PUZZLE_OPTIONS_GAME() override;

    int Update(int = 0, float = 0.0f) override;

    uint32_t GetColor() const { return colour; }

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
};

} // namespace GAME
