#pragma once
// A horizontal slider with a decrease button before the track and an
// increase button after it.
#include "ST/widgets/JSLIDER.h"
#include "ST/widgets/SLIDER_ARROWS.h"

namespace QAL {

class JSLIDER_E : public JSLIDER, public SLIDER_ARROWS {
public:
    JSLIDER_E(const char* image, const char* decreaseButton, const char* increaseButton);

    void SetPos(float x, float y) override;
    void SetTotalSize(float l) override;
    // Steps quietly, unlike the plain slider.
    int Update(int, float) override;
    // Returns 1.
    int Render(int) override;
};

} // namespace QAL
