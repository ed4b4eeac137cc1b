#include "ST/widgets/JSLIDER.h"

#include "ST/core/Trace.h"

namespace QAL {

JSLIDER::JSLIDER(const char* image) : SLIDER_TRACK(image, false)
{
    Trace("sliderX = " + Num(knobX));
}

JSLIDER::~JSLIDER()
{
    Trace("jslider delete");
}

void JSLIDER::SetMin(int m)
{
    minimum = static_cast<float>(m);
    value = minimum;
}

void JSLIDER::SetValue(int p)
{
    percent = static_cast<float>(p);
    value = minimum + (maximum - minimum) / 100.0f * percent;
    knobX = KnobFor(percent);
}

} // namespace QAL
