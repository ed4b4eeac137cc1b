#pragma once
// A button drawn from a strip of four equal frames: normal, pointer over,
// pressed, disabled. It reports a click when the left button is released
// over it after being pressed over it.
#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/core/iPOINT.h"

class JBUTTONMAP4 : public JSPRITE {
public:
    enum STATE { STATE_NORMAL = 0, STATE_OVER = 1, STATE_PRESSED = 2, STATE_DISABLED = 3 };

    JST::iPOINT frameSize{0, 0};
    bool active = true;
    bool armed = false;  // a press began inside and has not left
    int state = STATE_OVER;  // a STATE; its frame is the one shown
    QAL::ST_INPUT* input = nullptr;

    explicit JBUTTONMAP4(const char* file);

    // 1 when a click completed in this update, else 0.
    int Update(int, float) override;
    // The factors apply to one frame, not to the strip.
    void SetSize(float x, float y) override;
    void SetSize(float s) { SetSize(s, s); }
    // A deactivated button still clicks; only its look changes.
    void Activate(bool on);
    int GetState() const { return state; }
    void SetState(int s);
    // Width of one frame: a quarter of the strip's quad.
    int GetW() const;

protected:
    void ShowFrame(int n);
};
