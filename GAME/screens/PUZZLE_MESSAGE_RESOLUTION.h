#pragma once
// The question shown when a saved puzzle was assembled at another screen
// resolution: its pieces may not fit this screen as they lay. A modal
// window without a shade, the puzzle showing around it. Made with the GUI
// pack selected.
#include "GAME/windows/MODAL_WINDOW.h"

class PUZZLE_MESSAGE_RESOLUTION : public GAME::MODAL_WINDOW {
public:
    PUZZLE_MESSAGE_RESOLUTION();

    // The engine that opens it reads its answer as a number: 1 go on (OK
    // or Enter), -1 leave the puzzle (Cancel or Escape), 0 no answer yet.
    int Update(int = 0, float = 0.0f) override;

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
};
