#include "GAME/puzzle/PUZZLE_EXPENSE.h"

#include <cmath>

#include "ST/app/ST_GAME.h"
#include "ST/gfx/JFONT.h"

namespace GAME {

PUZZLE_EXPENSE::PUZZLE_EXPENSE(QAL::JFONT* f, const std::string& t, int x, int y) : font(f), text(t)
{
    pos = {static_cast<float>(x), static_cast<float>(y)};
}

int PUZZLE_EXPENSE::Update()
{
    if (life <= 0.0f)
        return -1;
    const float dt = QAL::TheGame()->GetDt();
    life -= dt;
    phase += dt * 3.14159265f / 2.0f;
    return 0;
}

// From one to three times its size over its life.
void PUZZLE_EXPENSE::Render()
{
    if (font == nullptr)
        return;
    QAL::TheGame()->gfx.SetAnisotropic(true);
    font->SetSize(1.0f + 2.0f * std::sin(phase));
    font->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y), text.c_str());
    font->SetSize(1.0f);
}

} // namespace GAME
