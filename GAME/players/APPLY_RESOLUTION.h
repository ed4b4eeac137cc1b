#pragma once
// "Keep this screen?": asked once a new resolution is in place. Without an
// answer in time the old one comes back by itself.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

class APPLY_RESOLUTION : public JSPRITE {
public:
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::unique_ptr<JBUTTONMAP4> cancelButton;
    float timeLeft = 0.0f;  // seconds

    // From the current pack (the GUI pack).
    APPLY_RESOLUTION();

    // 1 kept (OK), -15 go back (Cancel, Escape, or the time ran out), 0 waiting.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
    void Reset();
    // The whole seconds shown, rounded to the nearest.
    int SecondsShown() const;
};
