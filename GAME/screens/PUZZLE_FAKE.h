#pragma once
// Stands in the settings-window slot at start-up: its first update answers
// like a settings window being closed, so the player's preferences are
// applied on the first frame, on the main thread.
#include "ST/gfx/JSPRITE.h"

class PUZZLE_FAKE : public JSPRITE {
public:
    int Update(int, float) override { return 1; }
    int Render(int) override { return 0; }
};
