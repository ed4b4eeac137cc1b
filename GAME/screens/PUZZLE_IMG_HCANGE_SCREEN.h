#pragma once
// The puzzle set-up panel along the bottom of the screen: how many pieces
// the short side of the picture is cut into, how distorted the outlines
// are and whether pieces turn, then accept or cancel. It only holds the
// widgets; its owner reads the values and redraws the preview grid.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JSLIDER_E.h"

class PUZZLE_IMG_HCANGE_SCREEN {
public:
    static constexpr int MIN_COUNT = 3;   // pieces along the short side
    static constexpr int MAX_COUNT = 15;

    std::unique_ptr<JSPRITE> shade;  // over the whole screen; updated, never drawn
    std::unique_ptr<JSPRITE> panel;  // the top third of the window art
    std::unique_ptr<QAL::JSLIDER_E> countSlider;    // pieces along the short side
    std::unique_ptr<QAL::JSLIDER_E> distortSlider;  // percent
    std::unique_ptr<JBUTTONCHK> rotateBox;
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::unique_ptr<JBUTTONMAP4> cancelButton;
    std::unique_ptr<JSPRITE> rotationLabel;

    // Reads its art from the GUI pack and lays itself out.
    PUZZLE_IMG_HCANGE_SCREEN();

    // What Update answers: OK or Enter accept, Cancel or Escape cancel.
    // At most one widget changes in a frame.
    enum RESULT { NOTHING = 0, ACCEPT = 1, CANCEL = -1, CHANGED = -2 };
    int Update();
    // The shown values come from the puzzle: its distortion in percent and
    // its real number of pieces, not the slider's.
    void Render(int distortion, int count);
    void Reset();

    int GetCount() const { return static_cast<int>(countSlider->GetValue()); }
    int GetDistort() const { return static_cast<int>(distortSlider->GetValue()); }
    bool GetRotAccept() const { return rotateBox->GetState() != 0; }
    // The strip the panel takes at the bottom of the screen, in pixels.
    int GetWidth() const { return panelH; }

    // Where the captions go: the rotation caption's left end on its middle
    // line, a slider caption's top-left corner.
    JST::fPOINT RotationCaptionAt() const;
    JST::fPOINT SliderCaptionAt(const QAL::JSLIDER_E& slider) const;

private:
    int panelW = 0;
    int panelH = 0;

    void PlaceSliders(float centreY);
    void PlaceRotation(float centreY);
    void RenderSliderCaption(const QAL::JSLIDER_E& slider, const char* format, int value);
};
