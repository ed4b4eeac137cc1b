#include "ST/widgets/JSLIDER_E.h"

namespace QAL {

JSLIDER_E::JSLIDER_E(const char* image, const char* decreaseButton, const char* increaseButton)
    : JSLIDER(image), SLIDER_ARROWS(*this, decreaseButton, increaseButton)
{
}

void JSLIDER_E::SetPos(float x, float y)
{
    JSLIDER::SetPos(x, y);
    PlaceArrows();
}

void JSLIDER_E::SetTotalSize(float l)
{
    JSLIDER::SetTotalSize(l);
    PlaceArrows();
}

int JSLIDER_E::Update(int, float)
{
    return UpdateArrows(false, false);
}

int JSLIDER_E::Render(int)
{
    DrawTrack();
    RenderArrows();
    return 1;
}

} // namespace QAL
