#pragma once
// A check box drawn from two frames side by side: unchecked, checked.
#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"

class JBUTTONCHK : public JSPRITE {
public:
    int checked = 0;     // 0 or 1
    int radius = 0;      // pixels, half the image height: round hit area about the position
    QAL::ST_INPUT* input = nullptr;
    bool drawBoth = true;  // the checked frame over the unchecked one

    explicit JBUTTONCHK(const char* file);

    // Toggles on a left press within the radius; 1 then, else 0.
    int Update(int, float) override;
    int Render(int) override;
    int GetState() const { return checked; }
};
