#pragma once
// The screen resolution window: 1024x768, 1440x900 and 1920x1080 where the
// desktop is larger than them, the desktop's own size, and full screen.
// It edits the player's record directly; a change is applied by the owner
// at once and then has to be confirmed, or it goes back.
#include <memory>

#include "GAME/players/APPLY_RESOLUTION.h"
#include "GAME/players/CHEBOX_TEXT.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"

namespace GAME {

class PUZZLE_RESOLUTION : public MODAL_WINDOW {
public:
    // What Update answers.
    enum RESULT { NOTHING = 0, FULL_SCREEN_TOGGLED = 3, APPLY = -15, CLOSED_UNCHANGED = 1, CLOSED = -1 };

    PUZZLE_PLAYER_PROFILE* record = nullptr;  // not owned
    PUZZLE_PLAYER_PROFILE saved;              // its screen and fullScreen when the window opened
    std::unique_ptr<JSPRITE> titlePicture;
    std::unique_ptr<CHEBOX_TEXT> optXga, optMacAir, optFullHd, optSystem, optFullScreen;  // the middle two may be null
    std::unique_ptr<APPLY_RESOLUTION> confirm;
    QAL::JFONT* font = nullptr;  // not owned

    // From the current pack (the GUI pack).
    PUZZLE_RESOLUTION(QAL::JFONT* font, PUZZLE_PLAYER_PROFILE* record);
    ~PUZZLE_RESOLUTION() override;

    int Update(int = 0, float = 0.0f) override;

    // Ticks the option of that screen value, or none when it is not offered.
    void ChangeResolution(int screenRes);
    void DeselectAllResolution();

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
    int UpdateConfirm();
    // The four resolution options; a click there takes the new choice.
    void UpdateOptions();
    void Choose(CHEBOX_TEXT& option, int screenRes);
    bool Unchanged() const;
};

} // namespace GAME
