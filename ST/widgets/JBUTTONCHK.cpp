#include "ST/widgets/JBUTTONCHK.h"

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

JBUTTONCHK::JBUTTONCHK(const char* file) : JSPRITE(file, 0), input(QAL::App()->GetInput())
{
    radius = size.y / 2;
    scale = {0.5f, 1.0f};
}

int JBUTTONCHK::Update(int, float)
{
    if (input->Lkm() != 1 || !input->IsMouseNear(pos.x, pos.y, static_cast<float>(radius)))
        return 0;
    checked = checked != 0 ? 0 : 1;
    return 1;
}

int JBUTTONCHK::Render(int)
{
    if (drawBoth || checked == 0) {
        SetTexelCoord(0.0f, 0.0f, 0.5f, 1.0f);
        JSPRITE::Render(0);
    }
    if (checked != 0) {
        SetTexelCoord(0.5f, 0.0f, 1.0f, 1.0f);
        JSPRITE::Render(0);
    }
    return 0;
}
