#pragma once
// The help pages a new player meets: how the mouse moves (and turns)
// pieces when a first puzzle starts, and the pocket when the first piece is
// taken. A mouse help stays unseen for its first three seconds, so the
// puzzle can be looked at; once drawn it holds the game until it is closed.
#include <memory>

#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JSPRITE.h"

class FAQ_SCREEN : public GAME::MODAL_WINDOW {
public:
    enum TYPE { MOUSE_ROTATION = 0, MOUSE = 1, POCKET = 2 };
    static constexpr float HIDDEN_FOR = 3.0f;  // seconds

    bool blocking = false;  // set once the window has been drawn
    float timer = 0.0f;     // seconds since opened, with a head start for the pocket
    int type = MOUSE_ROTATION;
    std::unique_ptr<JSPRITE> picture;
    std::unique_ptr<JSPRITE> secondPicture;  // the turning help's only

    // From the current pack (the GUI pack), at the screen's middle.
    explicit FAQ_SCREEN(int type);

    // Closed by OK or Enter, or by Escape once drawn; before that Escape
    // is the puzzle's.
    int Update(int = 0, float = 0.0f) override;
    int Render(int = 0) override;
    bool HoldsInput() const override { return blocking; }

    // The texts beside the first and the second picture; the second is
    // null but for the turning help.
    const char* FirstText() const;
    const char* SecondText() const;

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
    bool EscapeAnswers() const override { return blocking; }
};
