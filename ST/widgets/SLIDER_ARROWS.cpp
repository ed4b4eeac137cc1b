#include "ST/widgets/SLIDER_ARROWS.h"

namespace QAL {

SLIDER_ARROWS::SLIDER_ARROWS(SLIDER_TRACK& t, const char* decreaseImage, const char* increaseImage)
    : decrease(std::make_unique<JBUTTONMAP4>(decreaseImage)),
      increase(std::make_unique<JBUTTONMAP4>(increaseImage)), track(t)
{
}

void SLIDER_ARROWS::PlaceAt(JBUTTONMAP4& button, float along)
{
    const float x = track.turned ? track.startX : along;
    const float y = track.turned ? along : track.startY;
    button.SetPos(static_cast<int>(x), static_cast<int>(y));
}

void SLIDER_ARROWS::PlaceArrows()
{
    const float start = track.StartAlong();
    PlaceAt(*decrease, start - static_cast<float>(decrease->GetW() / 8));
    PlaceAt(*increase, start + track.length + static_cast<float>(increase->GetW() / 4));
}

int SLIDER_ARROWS::UpdateArrows(bool logSteps, bool restWhileDragging)
{
    int result = 0;
    if (track.Drag(result)) {
        if (restWhileDragging) {
            decrease->SetState(JBUTTONMAP4::STATE_NORMAL);
            increase->SetState(JBUTTONMAP4::STATE_NORMAL);
        }
        return result;
    }
    if (decrease->Update(0, 0.0f) == 1)
        return track.StepDown(logSteps);
    if (increase->Update(0, 0.0f) == 1)
        return track.StepUp(logSteps);
    return 0;
}

void SLIDER_ARROWS::RenderArrows()
{
    decrease->Render(0);
    increase->Render(0);
}

} // namespace QAL
