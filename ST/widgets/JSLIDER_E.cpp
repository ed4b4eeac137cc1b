#include "ST/widgets/JSLIDER_E.h"

namespace QAL {

JSLIDER_E::JSLIDER_E(const char* image, const char* decreaseButton, const char* increaseButton)
    : JSLIDER(image), decrease(new JBUTTONMAP4(decreaseButton)), increase(new JBUTTONMAP4(increaseButton))
{
}

JSLIDER_E::~JSLIDER_E()
{
    delete decrease;
    delete increase;
}

// The art puts the buttons over the caps: the decrease one an eighth of its
// frame before the track start, the increase one a quarter after the end.
void JSLIDER_E::PlaceButtons()
{
    decrease->SetPos(static_cast<int>(startX - static_cast<float>(decrease->GetW() / 8)), static_cast<int>(startY));
    increase->SetPos(static_cast<int>(startX + length + static_cast<float>(increase->GetW() / 4)),
                     static_cast<int>(startY));
}

void JSLIDER_E::SetPos(float x, float y)
{
    JSLIDER::SetPos(x, y);
    PlaceButtons();
}

void JSLIDER_E::SetTotalSize(float l)
{
    JSLIDER::SetTotalSize(l);
    PlaceButtons();
}

int JSLIDER_E::Update(int, float)
{
    int result = 0;
    if (Drag(result))
        return result;
    if (decrease->Update(0, 0.0f) == 1)
        return StepDown(false);
    if (increase->Update(0, 0.0f) == 1)
        return StepUp(false);
    return 0;
}

int JSLIDER_E::Render(int)
{
    DrawTrack();
    decrease->Render(0);
    increase->Render(0);
    return 1;
}

} // namespace QAL
