#pragma once
// A vertical slider with an up (decrease) and a down (increase) button:
// the scroll bar of lists and tables. It draws nothing while its maximum is
// 0 or less, so a list that needs no scrolling shows no bar.
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JVSLIDER.h"

class JVSLIDER_E : public QAL::JVSLIDER {
public:
    JBUTTONMAP4* decrease = nullptr;  // owned, above the track
    JBUTTONMAP4* increase = nullptr;  // owned, below the track

    JVSLIDER_E(const char* image, const char* upButton, const char* downButton);
    ~JVSLIDER_E() override;
    JVSLIDER_E(const JVSLIDER_E&) = delete;
    JVSLIDER_E& operator=(const JVSLIDER_E&) = delete;

    void SetPos(float x, float y) override;
    void SetTotalSize(float l) override;
    int Update(int, float) override;
    int Render(int) override;

private:
    void PlaceButtons();
};
