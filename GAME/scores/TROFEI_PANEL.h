#pragma once
// The trophy panel: the player's seven trophies at their current levels
// (a family not yet earned shows its first image faint), a hint under the
// panel for the icon under the pointer, and OK. Built from the settings
// record each time it opens; the opener selects the GUI pack.
#include <array>
#include <memory>

#include "GAME/scores/TROFEI.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"

namespace GAME {
struct PUZZLE_PLAYER_PROFILE;
}

namespace QAL {

class TROFEI_PANEL : public GAME::MODAL_WINDOW {
public:
    static constexpr int FAINT = 0x33FFFFFF;

    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JSPRITE> title;
    std::unique_ptr<JSPRITE> decoration;
    std::array<std::unique_ptr<TROFEI>, 7> icons;  // in family order

    TROFEI_PANEL(QAL::JFONT* font, const GAME::PUZZLE_PLAYER_PROFILE& settings);
    ~TROFEI_PANEL() override;

    // The icons show their hints while the panel has not answered.
    int Update(int = 0, float = 0.0f) override;
    int Message(int) override { return 0; }

private:
    void Layout(int x, int y) override;
    void PlaceIcons();
    void RenderContents() override;
    void RenderOver() override;
};

} // namespace QAL
