#pragma once
// "Keep this screen?": asked once a new resolution is in place. Without an
// answer in time the old one comes back by itself. Only its OK button
// keeps the new screen: it has to be seen to be clicked, so Enter does
// nothing here. No click of its own: its opener gives it.
#include "GAME/windows/MODAL_WINDOW.h"

class APPLY_RESOLUTION : public GAME::MODAL_WINDOW {
public:
    // What Update answers.
    enum ANSWER { WAITING = 0, KEPT = 1, GO_BACK = -15 };

    float timeLeft = 0.0f;  // seconds

    // From the current pack (the GUI pack).
    APPLY_RESOLUTION();

    // GO_BACK also when the time ran out.
    int Update(int = 0, float = 0.0f) override;
    // The whole seconds shown, rounded to the nearest.
    int SecondsShown() const;

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    bool EnterAnswers() const override { return false; }
};
