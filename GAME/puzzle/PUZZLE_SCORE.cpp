#include "GAME/puzzle/PUZZLE_SCORE.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/gfx/JFONT.h"

namespace GAME {

void PUZZLE_SCORE::SetScore(int v)
{
    if (v <= 0)
        return;
    speed = (static_cast<float>(v) - shown) / 2.0f;
    target = v;
}

void PUZZLE_SCORE::Update()
{
    const float goal = static_cast<float>(target);
    if (shown > goal) {
        shown = goal;
        return;
    }
    if (shown != goal) {
        shown += speed * QAL::TheGame()->GetDt();
        // The last step may overshoot; the next update settles it.
        QAL::TheGame()->RequestFrame();
    }
}

void PUZZLE_SCORE::Render(int x, int y)
{
    if (font == nullptr || Ctx().text.chTEXT_PUZZLE_SCORE_UP == nullptr)
        return;
    const float oldSize = font->GetSize();
    const int oldColor = font->GetColor();
    font->SetSize(size);
    font->SetColor(color);
    // The roll may overshoot its target, which may be the most an int holds.
    const double most = std::numeric_limits<int32_t>::max();
    font->Render(x, y, Ctx().text.chTEXT_PUZZLE_SCORE_UP, static_cast<int>(std::clamp<double>(shown, 0.0, most)));
    font->SetSize(oldSize);
    font->SetColor(oldColor);
}

} // namespace GAME
