#pragma once
// The trophy panel: the player's seven trophies at their current levels
// (a family not yet earned shows its first image faint), a hint under the
// panel for the icon under the pointer, and OK. Built from the settings
// record each time it opens; the opener selects the GUI pack.
#include <array>
#include <memory>

#include "GAME/scores/TROFEI.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

namespace GAME {
struct PUZZLE_PLAYER_PROFILE;
}

namespace QAL {

class TROFEI_PANEL : public JSPRITE {
public:
    static constexpr int FAINT = 0x33FFFFFF;

    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JSPRITE> title;
    std::unique_ptr<JSPRITE> decoration;
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::array<std::unique_ptr<TROFEI>, 7> icons;  // in family order

    TROFEI_PANEL(QAL::JFONT* font, const GAME::PUZZLE_PLAYER_PROFILE& settings);
    ~TROFEI_PANEL() override;

    // -1 when OK is clicked or Enter or Escape went down this frame, else 0.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 0; }

private:
    void PlaceIcons();
};

} // namespace QAL
