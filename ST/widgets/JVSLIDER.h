#pragma once
// A vertical slider: the horizontal art turned a quarter turn clockwise;
// its end caps serve as the arrows.
#include "ST/widgets/SLIDER_TRACK.h"

namespace QAL {

class JVSLIDER : public SLIDER_TRACK {
public:
    explicit JVSLIDER(const char* image);

    // The value goes back to the minimum.
    void SetMaxMin(int min, int max);
    void SetMax(int m) { maximum = static_cast<float>(m); }
    int GetValue() const { return static_cast<int>(value); }
    // Takes a value, not a percent.
    void SetValue(int r);

    // 1 when the value or the knob moved.
};

} // namespace QAL
