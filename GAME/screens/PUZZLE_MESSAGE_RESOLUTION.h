#pragma once
// The question shown when a saved puzzle was assembled at another screen
// resolution: its pieces may not fit this screen as they lay. A modal
// window without a shade, the puzzle showing around it: OK goes on,
// Cancel leaves the puzzle. Made with the GUI pack selected.
#include "GAME/windows/MODAL_WINDOW.h"

class PUZZLE_MESSAGE_RESOLUTION : public GAME::MODAL_WINDOW {
public:
    PUZZLE_MESSAGE_RESOLUTION();

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
};
