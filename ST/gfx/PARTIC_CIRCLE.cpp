#include "ST/gfx/PARTIC_CIRCLE.h"

#include <cmath>

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

void PARTIC_CIRCLE::SetZone(int x, int y, int r)
{
    zoneX = x;
    zoneY = y;
    zoneRadius = r;
}

JST::fPOINT PARTIC_CIRCLE::OnDisc(int cx, int cy) const
{
    QAL::ST_RANDOM& random = QAL::App()->GetRandom();
    // A negative radius would leave the generator an empty range.
    const int d = random.GetRandomI(0, zoneRadius > 0 ? zoneRadius : 0, 0);
    const float theta = random.GetRandomF(0.0f, 6.2831855f, 0);
    return {static_cast<float>(cx) + std::cos(theta) * static_cast<float>(d),
            static_cast<float>(cy) + std::sin(theta) * static_cast<float>(d)};
}

void PARTIC_CIRCLE::ShootAt(int n, int x, int y)
{
    for (int i = 0; i < n; ++i) {
        const JST::fPOINT at = OnDisc(x, y);
        Make(at.x, at.y);
    }
}

void PARTIC_CIRCLE::Emission()
{
    if (!EmissionDue())
        return;
    const JST::fPOINT at = OnDisc(zoneX, zoneY);
    Make(at.x, at.y);
    emitTime = 0.0f;
}
