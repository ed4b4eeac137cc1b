#include "GAME/puzzle/PARTICLE_BULLET.h"

#include "ST/app/ST_GAME.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/PARTIC.h"

namespace GAME {

PARTICLE_BULLET::PARTICLE_BULLET(QAL::PARTIC* particles, JSPRITE* headSprite, JST::fPOINT from, JST::fPOINT to)
    : emitter(particles), head(headSprite), start(from), target(to)
{
    pos = from;
    boxLeft = -1000.0f;
    boxTop = -1000.0f;
    boxRight = static_cast<float>(QAL::TheGame()->GetScreenWidth() + 1000);
    boxBottom = to.y;
}

// Half a second to the target line, puffing all the way.
int PARTICLE_BULLET::Update()
{
    const float dt = QAL::TheGame()->GetDt();
    clock += dt;
    if (pos.x > boxLeft && pos.x < boxRight && pos.y > boxTop && pos.y < boxBottom)
        return -1;
    pos.x += dt * 2.0f * (target.x - start.x);
    pos.y += dt * 2.0f * (target.y - start.y);
    while (clock - puffed >= PUFF_EVERY) {
        puffed += PUFF_EVERY;
        if (emitter != nullptr)
            emitter->ShootAt(PER_PUFF, static_cast<int>(pos.x), static_cast<int>(pos.y));
    }
    return 0;
}

void PARTICLE_BULLET::Render()
{
    if (head != nullptr)
        head->Render(pos.x, pos.y);
}

} // namespace GAME
