#include "ST/widgets/BUTTONACT.h"

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

BUTTONACT::BUTTONACT(const char* file, void (*click)()) : JBUTTONMAP4(file), onClick(click)
{
    Activate(true);
}

BUTTONACT::BUTTONACT(const char* file, void (*click)(void*), void* userValue)
    : JBUTTONMAP4(file), onClickValue(click), value(userValue)
{
    Activate(true);
}

// The state is still the previous update's: the tip shows in the second
// update over the button and hides as soon as the pointer leaves or presses.
void BUTTONACT::UpdateTip()
{
    if (tipText.empty() || tipFont == nullptr)
        return;
    if (state != STATE_OVER) {
        tipShown = false;
        return;
    }
    tipTimer += QAL::App()->GetDt();
    if (tipTimer > 0.0f) {
        tipShown = true;
        tipTimer = 0.0f;
    }
}

int BUTTONACT::Update(int, float)
{
    UpdateTip();
    const int clicked = JBUTTONMAP4::Update(0, 0.0f);
    // The tip follows the state an update late: that update is drawn too.
    if (!tipText.empty() && tipFont != nullptr && (state == STATE_OVER) != tipShown)
        QAL::App()->RequestFrame();
    if (state != STATE_OVER)
        NoShershe();
    else if (!overPlayed)
        Shershe();
    if (clicked != 1)
        return 0;
    if (onClick != nullptr)
        onClick();
    if (onClickValue != nullptr)
        onClickValue(value);
    return 1;
}

int BUTTONACT::Render(int)
{
    JSPRITE::Render(0);
    return 0;
}

void BUTTONACT::RenderTip()
{
    if (!tipShown || tipFont == nullptr || gfx == nullptr)
        return;
    const int half = tipFont->GetStringLenght(tipText.c_str()) / 2;
    const float lh = static_cast<float>(tipFont->height);
    const float top = pos.y - scale.y * static_cast<float>(frameSize.y) / 2.0f;
    const auto at = [](float f) { return static_cast<float>(static_cast<int>(f)); };
    gfx->RenderBox(at(pos.x - static_cast<float>(half)) - 5.0f, at(top - 0.7f * lh),
                   at(pos.x + static_cast<float>(half) + 8.0f) + 5.0f, at(top + 0.9f * lh), tipBorder, tipFill);
    tipFont->align = 0;
    tipFont->Rende(static_cast<int>(pos.x), static_cast<int>(top), tipText.c_str());
}

void BUTTONACT::Shershe()
{
    if (overSound != nullptr)
        overSound->Render(0);
    overPlayed = true;
}
