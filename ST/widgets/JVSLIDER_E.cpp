#include "ST/widgets/JVSLIDER_E.h"

JVSLIDER_E::JVSLIDER_E(const char* image, const char* upButton, const char* downButton)
    : JVSLIDER(image), decrease(new JBUTTONMAP4(upButton)), increase(new JBUTTONMAP4(downButton))
{
}

JVSLIDER_E::~JVSLIDER_E()
{
    delete decrease;
    delete increase;
}

void JVSLIDER_E::PlaceButtons()
{
    decrease->SetPos(static_cast<int>(startX), static_cast<int>(startY - static_cast<float>(decrease->GetW() / 8)));
    increase->SetPos(static_cast<int>(startX),
                     static_cast<int>(startY + length + static_cast<float>(increase->GetW() / 4)));
}

void JVSLIDER_E::SetPos(float x, float y)
{
    JVSLIDER::SetPos(x, y);
    PlaceButtons();
}

void JVSLIDER_E::SetTotalSize(float l)
{
    JVSLIDER::SetTotalSize(l);
    PlaceButtons();
}

int JVSLIDER_E::Update(int, float)
{
    int result = 0;
    if (Drag(result)) {
        decrease->SetState(JBUTTONMAP4::STATE_NORMAL);
        increase->SetState(JBUTTONMAP4::STATE_NORMAL);
        return result;
    }
    if (decrease->Update(0, 0.0f) == 1)
        return StepDown(true);
    if (increase->Update(0, 0.0f) == 1)
        return StepUp(true);
    return 0;
}

int JVSLIDER_E::Render(int)
{
    if (maximum <= 0.0f)
        return 0;
    DrawTrack();
    decrease->Render(0);
    increase->Render(0);
    return 1;
}
