#pragma once
// The question shown when a saved puzzle was assembled at another screen
// resolution: its pieces may not fit this screen as they lay. Made with the
// GUI pack selected.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/BUTTONACT.h"

class PUZZLE_MESSAGE_RESOLUTION : public JSPRITE {
public:
    std::unique_ptr<BUTTONACT> okButton;
    std::unique_ptr<BUTTONACT> cancelButton;

    PUZZLE_MESSAGE_RESOLUTION();

    // 1 go on (OK or Enter), -1 leave the puzzle (Cancel or Escape), 0 no answer yet.
    int Update(int = 0, float = 0.0f) override;
    int Render(int = 0) override;
    int Message(int) override { return 1; }
    // Centred on the screen.
    void Reset();
};
