#pragma once
// A vertical slider with an up (decrease) and a down (increase) button:
// the scroll bar of lists and tables. It draws nothing while its maximum is
// 0 or less, so a list that needs no scrolling shows no bar.
#include "ST/widgets/JVSLIDER.h"
#include "ST/widgets/SLIDER_ARROWS.h"

class JVSLIDER_E : public QAL::JVSLIDER, public QAL::SLIDER_ARROWS {
public:
    JVSLIDER_E(const char* image, const char* upButton, const char* downButton);

    void SetPos(float x, float y) override;
    void SetTotalSize(float l) override;
    // Logs its steps; both buttons show at rest while the knob is dragged.
    int Update(int, float) override;
    int Render(int) override;
};
