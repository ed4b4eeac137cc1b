#pragma once
// A horizontal slider with a decrease button before the track and an
// increase button after it.
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JSLIDER.h"

namespace QAL {

class JSLIDER_E : public JSLIDER {
public:
    JBUTTONMAP4* decrease = nullptr;  // owned
    JBUTTONMAP4* increase = nullptr;  // owned

    JSLIDER_E(const char* image, const char* decreaseButton, const char* increaseButton);
    ~JSLIDER_E() override;
    JSLIDER_E(const JSLIDER_E&) = delete;
    JSLIDER_E& operator=(const JSLIDER_E&) = delete;

    void SetPos(float x, float y) override;
    void SetTotalSize(float l) override;
    int Update(int, float) override;
    // Returns 1.
    int Render(int) override;

private:
    void PlaceButtons();
};

} // namespace QAL
