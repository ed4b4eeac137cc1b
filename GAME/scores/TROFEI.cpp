#include "GAME/scores/TROFEI.h"

#include <algorithm>
#include <cmath>

#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

namespace {

unsigned long WithAlpha(unsigned long argb, float a)
{
    const auto alpha = static_cast<unsigned long>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    return (argb & 0x00FFFFFFu) | (alpha << 24);
}

} // namespace

TROFEI::TROFEI(const char* image, int mode) : JSPRITE(image, 0), hintMode(mode) {}

TROFEI::~TROFEI() = default;

bool TROFEI::Contains(int x, int y) const
{
    const float w = static_cast<float>(size.x) * std::fabs(scale.x);
    const float h = static_cast<float>(size.y) * std::fabs(scale.y);
    return std::fabs(static_cast<float>(x) - pos.x) <= w / 2 && std::fabs(static_cast<float>(y) - pos.y) <= h / 2;
}

void TROFEI::Update()
{
    timer = std::min(timer + QAL::TheGame()->GetDt(), FADE);
    if (hint.empty() || font == nullptr)
        return;
    const QAL::ST_INPUT& input = *QAL::TheGame()->GetInput();
    hovered = Contains(input.GetMouseX(), input.GetMouseY());
    if (!hovered)
        timer = 0.0f;
    else if (timer < FADE)
        QAL::TheGame()->RequestFrame();
}

void TROFEI::Render()
{
    JSPRITE::Render(0);
}

void TROFEI::RenderHint()
{
    if (!hovered || hint.empty() || font == nullptr || gfx == nullptr)
        return;
    const float f = timer / FADE;
    const unsigned long boxFill = WithAlpha(fill, f * 0.5f);
    const unsigned long boxBorder = WithAlpha(border, f * 0.5f);
    const int oldColor = font->GetColor();
    font->SetColor(static_cast<int>(WithAlpha(static_cast<unsigned long>(static_cast<unsigned>(textColor)), f)));
    const float tw = static_cast<float>(font->GetStringLenght(hint.c_str()));
    const float th = static_cast<float>(font->GetStringHeight(hint.c_str()));
    if (hintMode == HINT_BELOW_PANEL) {
        const JST::iPOINT c = QAL::TheGame()->middle;
        const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
        // The text hangs from the box's top so that hints of several lines fit it.
        gfx->RenderBox(cx - tw / 2 - 10, cy + 180, cx + tw / 2 + 10, cy + th + 190, boxBorder, boxFill);
        font->align = QAL::JENUM::HOT_CENTER;
        font->Rende(c.x, c.y + 185 + font->height / 2, hint.c_str());
    } else {
        const float line = static_cast<float>(font->height);
        const float bottom = pos.y + static_cast<float>(size.y) * scale.y / 2;
        gfx->RenderBox(pos.x - tw / 2 - 5, bottom - 0.6f * line, pos.x + tw / 2 + 13, bottom + 0.6f * line, boxBorder,
                       boxFill);
        font->align = QAL::JENUM::HOT_CENTER;
        font->Rende(static_cast<int>(pos.x), static_cast<int>(bottom), hint.c_str());
    }
    font->SetColor(oldColor);
    font->SetDefaultHeight();
}
