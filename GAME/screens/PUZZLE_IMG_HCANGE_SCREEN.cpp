#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_INPUT.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace {

constexpr float PANEL_PART = 0.333f;  // of the window art, from its top

const char* Text(const char* s) { return s != nullptr ? s : ""; }

std::unique_ptr<QAL::JSLIDER_E> Slider(int min, int max)
{
    auto s = std::make_unique<QAL::JSLIDER_E>(GAME::Ctx().res.chPTNS_GM_SLIDER, GAME::Ctx().res.chBUTTONMINUS,
                                              GAME::Ctx().res.chBUTTONPLUS);
    s->SetMin(min);
    s->SetMax(max);
    return s;
}

} // namespace

PUZZLE_IMG_HCANGE_SCREEN::PUZZLE_IMG_HCANGE_SCREEN()
{
    const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    shade = std::make_unique<JSPRITE>(GAME::Ctx().res.chSTBACK, 0);
    panel = std::make_unique<JSPRITE>(GAME::Ctx().res.chSTBACK, 0);
    panelW = panel->size.x;
    panelH = static_cast<int>(static_cast<float>(panel->size.y) * PANEL_PART);
    panel->SetSizePix(panelW, panelH);
    panel->SetTexelCoord(0.0f, 0.0f, 1.0f, PANEL_PART);
    panel->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    countSlider = Slider(MIN_COUNT, MAX_COUNT);
    distortSlider = Slider(0, 100);
    rotateBox = std::make_unique<JBUTTONCHK>(GAME::Ctx().res.chPTNS_GM_CHBOX_ROT);
    // Checked, only the checked frame shows.
    rotateBox->drawBoth = false;
    okButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK);
    cancelButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_CANCEL);
    rotationLabel = std::make_unique<JSPRITE>(GAME::Ctx().res.chROTATION_TEXT, 0);
    Reset();
}

int PUZZLE_IMG_HCANGE_SCREEN::Update()
{
    shade->Update(0, 0.0f);
    panel->Update(0, 0.0f);
    const QAL::ST_INPUT& input = *QAL::TheGame()->GetInput();
    if (okButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ENTER) == 1)
        return ACCEPT;
    if (cancelButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ESCAPE) == 1) {
        GAME::PlaySound(eButton);
        return CANCEL;
    }
    // One change a frame: a widget after a changed one waits for the next.
    if (countSlider->Update(0, 0.0f) != 0)
        return CHANGED;
    if (distortSlider->Update(0, 0.0f) != 0 || rotateBox->Update(0, 0.0f) != 0)
        return CHANGED;
    return NOTHING;
}

// The panel is as large at every screen size, so everything is placed from
// its centre line c and the screen's middle, and the layout is the same at
// every size: the two sliders, each under its caption, on the left; the
// rotation label with its box on the right, the box under the label's
// bottom-right corner; OK and Cancel below them.
void PUZZLE_IMG_HCANGE_SCREEN::Reset()
{
    const QAL::ST_GAME& game = *QAL::TheGame();
    const int w = game.GetScreenWidth();
    const int h = game.GetScreenHeight();
    const float c = static_cast<float>(h) - static_cast<float>(panelH) * 0.5f;
    shade->SetSizePix(w, h);
    shade->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    shade->SetPos(w / 2, h / 2);
    panel->SetPos(w / 2, h - panelH / 2);
    const int buttonsX = w / 2 + panelW / 4 + 50;
    const int buttonsY = static_cast<int>(c + 30.0f + 45.0f);
    okButton->SetPos(buttonsX, buttonsY);
    cancelButton->SetPos(buttonsX + static_cast<int>(okButton->quad.v[2].y), buttonsY);
    PlaceSliders(c);
    PlaceRotation(c);
}

// A caption needs a line above its slider, so the distortion slider stands
// a slider and a line above the count slider, and both leave the right part
// of the panel to the rotation label.
void PUZZLE_IMG_HCANGE_SCREEN::PlaceSliders(float c)
{
    const float pw = static_cast<float>(panelW);
    const float x = static_cast<float>(QAL::TheGame()->GetScreenWidth()) / 2.0f - 0.44f * pw;
    const float sh = countSlider->stripH;
    const float line = comix != nullptr ? static_cast<float>(comix->height) : 24.0f;
    const float countY = c + 58.0f;
    countSlider->SetTotalSize(0.39f * pw);
    countSlider->SetPos(x, countY);
    distortSlider->SetTotalSize(0.39f * pw);
    distortSlider->SetPos(x, countY - sh - line - 10.0f);
}

// The label hangs off the box: its bottom-right corner 23 pixels above the
// box's middle. The box keeps clear of the panel's right edge and the
// ornament in its corner.
void PUZZLE_IMG_HCANGE_SCREEN::PlaceRotation(float c)
{
    const int boxHalf = rotateBox->size.x / 4;
    rotateBox->SetPos(QAL::TheGame()->GetScreenWidth() / 2 + panelW / 2 - 40 - boxHalf, static_cast<int>(c + 27.0f));
    rotationLabel->CalculateHotSpot(QAL::JENUM::HOT_RIGHT_BOTTOM);
    rotationLabel->SetPos(static_cast<int>(rotateBox->pos.x), static_cast<int>(rotateBox->pos.y) - 23);
}

// On the blank band along the label's top, a little in from its left end.
JST::fPOINT PUZZLE_IMG_HCANGE_SCREEN::RotationCaptionAt() const
{
    const JSPRITE& label = *rotationLabel;
    return {label.pos.x - 0.96f * static_cast<float>(label.hotSpot.x),
            label.pos.y - 0.79f * static_cast<float>(label.hotSpot.y)};
}

JST::fPOINT PUZZLE_IMG_HCANGE_SCREEN::SliderCaptionAt(const QAL::JSLIDER_E& slider) const
{
    const float line = comix != nullptr ? static_cast<float>(comix->height) : 24.0f;
    return {slider.startX + 20.0f, slider.startY - slider.stripH / 2.0f - line - 2.0f};
}

void PUZZLE_IMG_HCANGE_SCREEN::Render(int distortion, int count)
{
    panel->Render(0);
    rotationLabel->Render(0);
    if (comix != nullptr) {
        const JST::fPOINT at = RotationCaptionAt();
        comix->align = QAL::JENUM::HOT_LEFT_CENTER;
        comix->Render(
            static_cast<int>(at.x), static_cast<int>(at.y), "%s: %s", Text(GAME::Ctx().text.chTEXT_DIALOG_WIN_ROTATION),
            Text(GetRotAccept() ? GAME::Ctx().text.chTEXT_DIALOG_WIN_YES : GAME::Ctx().text.chTEXT_DIALOG_WIN_NO));
    }
    okButton->Render(0);
    cancelButton->Render(0);
    countSlider->Render(0);
    RenderSliderCaption(*countSlider, GAME::Ctx().text.chTEXT_IMG_CHANGE_SCREEN_COUNT, count);
    distortSlider->Render(0);
    RenderSliderCaption(*distortSlider, GAME::Ctx().text.chTEXT_IMG_CHANGE_SCREEN_DISTORT, distortion);
    rotateBox->Render(0);
}

void PUZZLE_IMG_HCANGE_SCREEN::RenderSliderCaption(const QAL::JSLIDER_E& slider, const char* format, int value)
{
    if (comix == nullptr)
        return;
    const JST::fPOINT at = SliderCaptionAt(slider);
    comix->Render(static_cast<int>(at.x), static_cast<int>(at.y), format, value);
}
