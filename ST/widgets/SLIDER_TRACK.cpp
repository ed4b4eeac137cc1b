#include "ST/widgets/SLIDER_TRACK.h"

#include <algorithm>
#include <cstdio>
#include <numbers>
#include <string>

#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/gfx/QALGFX.h"

namespace QAL {

namespace {

float Truncated(float f) { return static_cast<float>(static_cast<int>(f)); }

} // namespace

std::string SLIDER_TRACK::Num(float f)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return text;
}

SLIDER_TRACK::SLIDER_TRACK(const char* image, bool isTurned) : JSPRITE(image, 0), turned(isTurned)
{
    input = App()->GetInput();
    stripW = static_cast<float>(gfx->GetTextureW(GetTexture()));
    stripH = static_cast<float>(gfx->GetTextureH(GetTexture()));
    length = stripW / 4.0f + 100.0f;
    grabRadius = stripH / 2.0f;
    knobX = startX;
    knobY = startY;
    PlaceKnob(0.0f);
}

void SLIDER_TRACK::SetPos(float x, float y)
{
    startX = x;
    startY = y;
    knobX = x;
    knobY = y;
    PlaceKnob(percent);
}

float SLIDER_TRACK::KnobFor(float v) const
{
    return KnobLow() + v * (length - stripW / 4.0f) / 100.0f;
}

float SLIDER_TRACK::PercentFor(float knob) const
{
    const float span = (length - stripW / 4.0f) / 100.0f;
    return span > 0.0f ? (knob - KnobLow()) / span : 0.0f;
}

float SLIDER_TRACK::ValueFor(float v) const
{
    return std::min(minimum + (maximum - minimum) * v / 100.0f, maximum);
}

// An empty range has no percent to speak of: 0 rather than a division by zero.
float SLIDER_TRACK::PercentOfValue(float rv) const
{
    return maximum > minimum ? 100.0f / (maximum - minimum) * (rv - minimum) : 0.0f;
}

void SLIDER_TRACK::PlaceKnob(float v)
{
    KnobAlong() = KnobFor(v);
}

bool SLIDER_TRACK::Drag(int& result)
{
    if (input->Lkm() == 1 && input->IsMouseNear(knobX, knobY, grabRadius))
        dragging = true;
    // Once grabbed, the knob follows wherever the pointer goes until release.
    if (!dragging || input->Lkm() <= 0) {
        dragging = false;
        return false;
    }
    lastPercent = percent;
    const float pointer = static_cast<float>(turned ? input->GetMouseY() : input->GetMouseX());
    KnobAlong() = std::max(KnobLow(), std::min(pointer, KnobHigh()));
    percent = PercentFor(KnobAlong());
    value = ValueFor(percent);
    result = percent != lastPercent ? 1 : 0;
    return true;
}

bool SLIDER_TRACK::PressedNear(float along) const
{
    const float x = turned ? startX : along;
    const float y = turned ? along : startY;
    return input->Lkm() == 1 && input->IsMouseNear(x, y, stripH / 2.0f);
}

bool SLIDER_TRACK::OnStartCap() const
{
    return PressedNear(StartAlong());
}

bool SLIDER_TRACK::OnEndCap() const
{
    return PressedNear(StartAlong() + length);
}

int SLIDER_TRACK::StepDown(bool log)
{
    if (log)
        Trace("--b v=" + Num(percent) + " rv=" + Num(value));
    if (value <= minimum)
        return 0;
    value = std::max(value - 1.0f, minimum);
    if (log)
        Trace("--a v=" + Num(percent) + " rv=" + Num(value));
    percent = PercentOfValue(value);
    KnobAlong() = std::max(KnobFor(percent), KnobLow());
    return 1;
}

int SLIDER_TRACK::StepUp(bool log)
{
    if (log)
        Trace("++b v=" + Num(percent) + " rv=" + Num(value));
    if (value >= maximum)
        return 0;
    value = std::min(value + 1.0f, maximum);
    if (log)
        Trace("++a v=" + Num(percent) + " rv=" + Num(value));
    percent = PercentOfValue(value);
    KnobAlong() = std::min(KnobFor(percent), KnobHigh());
    return 1;
}

// Each piece at its leading edge + W/2, since the hot spot stays in the
// middle of the whole strip; the vertical slider turns every piece a
// quarter turn clockwise about that hot spot.
void SLIDER_TRACK::DrawPiece(float texLeft, float width, float along, float across)
{
    SetTexelCoord(texLeft, 0.0f, texLeft + 0.25f, 1.0f);
    SetSizePix(static_cast<int>(width), static_cast<int>(stripH));
    const float at = Truncated(along + stripW / 2.0f);
    const float x = turned ? Truncated(across) : at;
    const float y = turned ? at : Truncated(across);
    RenderMe(x, y, 1.0f, 1.0f, turned ? std::numbers::pi_v<float> / 2.0f : 0.0f, hotSpot.x, hotSpot.y);
}

void SLIDER_TRACK::DrawTrack()
{
    const float s = StartAlong();
    const float across = turned ? startX : startY;
    const float eighth = stripW / 8.0f;
    DrawPiece(0.0f, stripW / 4.0f, s - eighth, across);
    DrawPiece(0.25f, length - stripW / 4.0f, s + eighth, across);
    DrawPiece(0.5f, stripW / 4.0f, s + length - eighth, across);
    DrawPiece(0.75f, stripW / 4.0f, (turned ? knobY : knobX) - eighth, turned ? knobX : knobY);
}

int SLIDER_TRACK::Update(int, float)
{
    int result = 0;
    if (Drag(result))
        return result;
    if (OnStartCap())
        return StepDown(true);
    if (OnEndCap())
        return StepUp(true);
    return 0;
}

int SLIDER_TRACK::Render(int)
{
    DrawTrack();
    return 0;
}

} // namespace QAL
