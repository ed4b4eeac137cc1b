#pragma once
// A horizontal slider; its end caps serve as the arrows.
#include "ST/widgets/SLIDER_TRACK.h"

namespace QAL {

class JSLIDER : public SLIDER_TRACK {
public:
    explicit JSLIDER(const char* image);
    ~JSLIDER() override;

    // The minimum becomes the value too.
    void SetMin(int m);
    void SetMax(int m) { maximum = static_cast<float>(m); }
    float GetValue() const { return value; }
    // Takes a percent.
    void SetValue(int p);

    // 1 when the value or the knob moved.
};

} // namespace QAL
