#include "ST/widgets/JVSLIDER.h"

namespace QAL {

JVSLIDER::JVSLIDER(const char* image) : SLIDER_TRACK(image, true) {}

void JVSLIDER::SetMaxMin(int min, int max)
{
    minimum = static_cast<float>(min);
    maximum = static_cast<float>(max);
    value = minimum;
}

void JVSLIDER::SetValue(int r)
{
    value = static_cast<float>(r);
    percent = PercentOfValue(value);
    knobY = KnobFor(percent);
}

} // namespace QAL
