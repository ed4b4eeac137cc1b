#pragma once
// A check box with its label to the right, as the settings and resolution
// windows use it.
#include <memory>
#include <string>

#include "ST/gfx/JFONT.h"
#include "ST/widgets/JBUTTONCHK.h"

namespace GAME {

class CHEBOX_TEXT {
public:
    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JBUTTONCHK> box;
    std::string text;
    int x = 0;
    int y = 0;

    // The box comes from the current pack; it starts at (0, 0), unticked.
    CHEBOX_TEXT(std::string text, QAL::JFONT* font);

    void SetPos(int x, int y);
    // Non-zero when the box toggled in this update.
    int Update();
    // The box, then the label 30 pixels right of its centre, its lines
    // centred as a block on the box's middle line.
    void Render();

    bool IsChecked() const { return box->checked != 0; }
    void SetChecked(bool on) { box->checked = on ? 1 : 0; }
};

} // namespace GAME
