#pragma once
// The arrow buttons of the arrow sliders: a decrease button over the start
// cap and an increase button over the end cap of the track they step. The
// sliders take it in beside their track, so the buttons stay their public
// fields.
#include <memory>

#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/SLIDER_TRACK.h"

namespace QAL {

class SLIDER_ARROWS {
public:
    std::unique_ptr<JBUTTONMAP4> decrease;  // before the track, or above it
    std::unique_ptr<JBUTTONMAP4> increase;  // after the track, or below it

    // The track must outlive the arrows; the sliders pass themselves.
    SLIDER_ARROWS(SLIDER_TRACK& track, const char* decreaseImage, const char* increaseImage);

    // The art puts the buttons over the caps: the decrease one an eighth of
    // its frame before the track start, the increase one a quarter after the
    // end.
    void PlaceArrows();
    // Drags the knob, else steps by a click on the decrease button or, only
    // if that did not click, on the increase one; 1 if the slider moved.
    // The scroll bar logs its steps and shows both buttons at rest while
    // the knob is dragged; the horizontal slider does neither.
    int UpdateArrows(bool logSteps, bool restWhileDragging);
    void RenderArrows();

private:
    SLIDER_TRACK& track;

    void PlaceAt(JBUTTONMAP4& button, float along);
};

} // namespace QAL
