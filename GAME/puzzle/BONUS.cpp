#include "GAME/puzzle/BONUS.h"

#include <algorithm>

#include "ST/app/ST_GAME.h"
#include "ST/gfx/JSPRITE.h"

namespace GAME {

BONUS::BONUS(JSPRITE* picture, int x, int y) : sprite(picture)
{
    pos = {static_cast<float>(x), static_cast<float>(y)};
}

int BONUS::Update()
{
    if (life <= 0.0f)
        return -1;
    const float dt = QAL::TheGame()->GetDt();
    life -= dt;
    pos.y -= 40.0f * dt;
    return 0;
}

void BONUS::Render()
{
    if (sprite == nullptr)
        return;
    const int colour = sprite->GetColor();
    const auto alpha = static_cast<unsigned>(std::clamp(life / LIFE, 0.0f, 1.0f) * 255.0f);
    sprite->SetColor(static_cast<int>(alpha << 24 | 0x00FFFFFFu));
    sprite->Render(pos.x, pos.y);
    sprite->SetColor(colour);
}

} // namespace GAME
