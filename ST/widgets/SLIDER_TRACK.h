#pragma once
// What the horizontal and the vertical sliders share: a strip of four
// equal frames (start cap, track piece, end cap, knob), the track's
// geometry, the value it stands for and dragging the knob.
//
// Along the axis (x for horizontal, y for vertical) the caps are centred
// at the track start s and at s + L; the knob's centre stays within
// s + W/8 .. s + L - W/8 (the knob range), W being the strip's width even
// when the art is turned. Percent v = 0..100 over the knob range; value
// rv = minimum + (maximum - minimum) * v / 100.
#include <string>

#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"

namespace QAL {

class SLIDER_TRACK : public JSPRITE {
public:
    float startX = 100.0f;
    float startY = 100.0f;
    float length = 0.0f;   // L
    float minimum = 0.0f;
    float maximum = 100.0f;
    float percent = 0.0f;  // v
    float value = 0.0f;    // rv
    float lastPercent = 0.0f;  // v before the current drag step
    bool dragging = false;
    float stripW = 0.0f;   // W
    float stripH = 0.0f;   // H
    float knobX = 0.0f;        // the knob's centre
    float knobY = 0.0f;
    float grabRadius = 0.0f;   // H / 2: a press this near the knob grabs it
    ST_INPUT* input = nullptr;

    SLIDER_TRACK(const char* image, bool isTurned);

    int Message(int) override { return 1; }
    // Drags the knob, or steps on a press on either cap; 1 if it moved.
    int Update(int, float) override;
    int Render(int) override;
    // Moves the track start; the knob keeps its percent.
    virtual void SetPos(float x, float y);
    // The knob is not moved.
    virtual void SetTotalSize(float l) { length = l; }

    float KnobFor(float v) const;
    float PercentFor(float knob) const;
    float ValueFor(float v) const;
    float PercentOfValue(float rv) const;

protected:
    // A number as the log lines show it.
    static std::string Num(float f);
    // Grabbing and dragging the knob. True while a drag goes on, with
    // result 1 if the percent changed.
    bool Drag(int& result);
    // True on a left press near the start cap (decrease) or the end cap.
    bool OnStartCap() const;
    bool OnEndCap() const;
    // One step of rv by 1, kept within the range; 1 if it moved.
    int StepDown(bool log);
    int StepUp(bool log);
    void DrawTrack();

private:
    // The arrow buttons drag and step the track they lie on.
    friend class SLIDER_ARROWS;

    bool turned;

    float& KnobAlong() { return turned ? knobY : knobX; }
    float StartAlong() const { return turned ? startY : startX; }
    float KnobLow() const { return StartAlong() + stripW / 8.0f; }
    float KnobHigh() const { return StartAlong() + length - stripW / 8.0f; }
    void PlaceKnob(float v);
    bool PressedNear(float along) const;
    void DrawPiece(float texLeft, float width, float along, float across);
};

} // namespace QAL
