#pragma once
// The help pages a new player meets: how the mouse moves (and turns)
// pieces when a first puzzle starts, and the pocket when the first piece is
// taken. A mouse help stays unseen for its first three seconds, so the
// puzzle can be looked at; once drawn it holds the game until it is closed.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

class FAQ_SCREEN : public JSPRITE {
public:
    enum TYPE { MOUSE_ROTATION = 0, MOUSE = 1, POCKET = 2 };
    static constexpr float HIDDEN_FOR = 3.0f;  // seconds

    bool blocking = false;  // set once the window has been drawn
    float timer = 0.0f;     // seconds since opened, with a head start for the pocket
    int type = MOUSE_ROTATION;
    std::unique_ptr<JSPRITE> picture;
    std::unique_ptr<JSPRITE> secondPicture;  // the turning help's only
    std::unique_ptr<JBUTTONMAP4> okButton;

    // From the current pack (the GUI pack), at the screen's middle.
    explicit FAQ_SCREEN(int type);

    // 1 closed (OK, Enter, or Escape once drawn), else 0.
    int Update(int, float) override;
    int Render(int) override;

    // The texts beside the first and the second picture; the second is
    // null but for the turning help.
    const char* FirstText() const;
    const char* SecondText() const;
};
