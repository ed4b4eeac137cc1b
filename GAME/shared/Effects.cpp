#include "GAME/shared/Effects.h"
#include "GAME/context/CONTEXT.h"


PARTIC_CIRCLE* partHelp = nullptr;
PARTIC_CIRCLE* partGlue = nullptr;
QAL::PARTIC* ePartBullet = nullptr;

namespace GAME {

namespace {

constexpr float TWO_PI = 6.2831855f;

// The owner's colours; a new particle starts in the first one.
void SetColors(QAL::PARTIC& p, uint32_t start, uint32_t mid, uint32_t end)
{
    p.startColor = start;
    p.midColor = mid;
    p.endColor = end;
    p.tpl.color = start;
}

} // namespace

PARTIC_CIRCLE* CreatePartHelp()
{
    auto* p = new PARTIC_CIRCLE(Ctx().res.chPARTIC_ICE_PIECE, QAL::JENUM::IMGTYPE_DEFAULT, 0);
    p->SetType(QAL::JP_BURST);
    p->sys.size = 0.3f;
    p->tpl.life = 2.0f;
    p->tpl.vx = 8.0f;
    SetColors(*p, 0xFFFFFFFF, 0xFFFFFFFF, 0xAAFDE910);
    p->sys.blend = QAL::JENUM::BLEND_POINT_ALPHA;
    p->SetEmission(0.0f);
    return p;
}

PARTIC_CIRCLE* CreatePartGlue()
{
    auto* p = new PARTIC_CIRCLE(Ctx().res.chPARTIC_SNOW_CURSOR, QAL::JENUM::IMGTYPE_DEFAULT, 0);
    p->SetType(QAL::JP_BURST);
    p->sys.size = 0.2f;
    p->tpl.life = 1.0f;
    p->tpl.vy = 0.0f;
    p->tpl.ay = 30.0f;
    SetColors(*p, 0x00FF0000, 0xFFFF4D00, 0x00FFCC00);
    p->sys.blend = QAL::JENUM::BLEND_POINT_ADD;
    p->SetEmission(0.0f);
    return p;
}

QAL::PARTIC* CreatePartBullet()
{
    auto* p = new QAL::PARTIC(Ctx().res.chPARTIC_SNOW_CURSOR, QAL::JENUM::IMGTYPE_DEFAULT, 0);
    p->SetType(QAL::JP_DRIFT);
    p->sys.size = 0.1f;
    p->sys.spread = TWO_PI;
    p->tpl.life = 2.0f;
    p->tpl.vy = 30.0f;
    p->tpl.ay = 30.0f;
    SetColors(*p, 0x00FFFFFF, 0x77FFFFFF, 0x00FFFFFF);
    p->sys.blend = QAL::JENUM::BLEND_POINT_ADD;
    p->SetEmission(0.0f);
    return p;
}

QAL::PARTIC* CreateSnowCursor()
{
    auto* p = new QAL::PARTIC(Ctx().res.chPARTIC_SNOW_CURSOR, QAL::JENUM::IMGTYPE_DEFAULT, TRAIL_MAX);
    p->SetType(QAL::JP_DRIFT);
    p->Feuer();
    return p;
}

QAL::PARTIC* CreateBlowCursor()
{
    auto* p = new QAL::PARTIC(Ctx().res.chPARTIC_BLOW_CURSOR, QAL::JENUM::IMGTYPE_DEFAULT, 0);
    p->SetType(QAL::JP_BURST);
    p->tpl.life = 1.0f;
    return p;
}

void FollowMouse(QAL::PARTIC& snowCursor, int mouseX, int mouseY)
{
    snowCursor.SetPos(static_cast<float>(mouseX) + TRAIL_DX, static_cast<float>(mouseY) + TRAIL_DY);
}

void BlowAt(QAL::PARTIC& blowCursor, int mouseX, int mouseY)
{
    blowCursor.ShootAt(CLICK_BURST, mouseX, mouseY);
}

void UpdateParticles()
{
    if (partHelp != nullptr)
        partHelp->Update(0, 0.0f);
    if (partGlue != nullptr)
        partGlue->Update(0, 0.0f);
    if (ePartBullet != nullptr)
        ePartBullet->Update(0, 0.0f);
}

} // namespace GAME
