#include "ST/widgets/JVSLIDER_E.h"

JVSLIDER_E::JVSLIDER_E(const char* image, const char* upButton, const char* downButton)
    : JVSLIDER(image), SLIDER_ARROWS(*this, upButton, downButton)
{
}

void JVSLIDER_E::SetPos(float x, float y)
{
    JVSLIDER::SetPos(x, y);
    PlaceArrows();
}

void JVSLIDER_E::SetTotalSize(float l)
{
    JVSLIDER::SetTotalSize(l);
    PlaceArrows();
}

int JVSLIDER_E::Update(int, float)
{
    return UpdateArrows(true, true);
}

int JVSLIDER_E::Render(int)
{
    if (maximum <= 0.0f)
        return 0;
    DrawTrack();
    RenderArrows();
    return 1;
}
