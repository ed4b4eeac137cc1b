#pragma once
// A plain image that reports presses and double clicks inside itself.
#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"

class JBUTTON : public JSPRITE {
public:
    QAL::ST_INPUT* input = nullptr;
    int width = 0;   // unscaled hit size; the image's unless SetSizePix changed it
    int height = 0;

    explicit JBUTTON(const char* file);
    // Takes over a texture just made; it must be the last one created.
    explicit JBUTTON(unsigned long texture);

    // 3 double click, 1 left press, 2 right press, each in this update and
    // inside; else 0.
    int Update(int, float) override;
    bool IsMouseInButton() const;
    // Distance from the button's position to (x, y), in pixels.
    float HowFar(int x, int y) const;
    // The same distance in button heights.
    float HowFarPsnt(int x, int y) const;
    using JSPRITE::SetSize;
    void SetSize(float s) { JSPRITE::SetSize(s, s); }
    using JSPRITE::Move;
    void Move(float dx, float dy);
    void SetSizePix(int w, int h);
};
