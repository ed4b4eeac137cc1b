#include "ST/widgets/JBUTTON.h"

#include <cmath>

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

JBUTTON::JBUTTON(const char* file) : JSPRITE(file, 0), input(QAL::App()->GetInput())
{
    width = static_cast<int>(quad.v[2].x);
    height = static_cast<int>(quad.v[2].y);
}

JBUTTON::JBUTTON(unsigned long texture) : JSPRITE(texture), input(QAL::App()->GetInput())
{
    width = gfx->GetTextureW(texture);
    height = gfx->GetTextureH(texture);
}

int JBUTTON::Update(int, float)
{
    if (!IsMouseInButton())
        return 0;
    if (input->dblClick)
        return 3;
    if (input->Lkm() == 1)
        return 1;
    if (input->Rkm() == 1)
        return 2;
    return 0;
}

// Centred on the position whatever the hot spot, and scaled with the sprite.
bool JBUTTON::IsMouseInButton() const
{
    const int left = static_cast<int>(pos.x - static_cast<float>(width / 2) * scale.x);
    const int top = static_cast<int>(pos.y - static_cast<float>(height / 2) * scale.y);
    return input->IsMouseInFrame(left, top, static_cast<int>(static_cast<float>(width) * scale.x),
                                 static_cast<int>(static_cast<float>(height) * scale.y));
}

float JBUTTON::HowFar(int x, int y) const
{
    return std::hypot(static_cast<float>(x) - pos.x, static_cast<float>(y) - pos.y);
}

float JBUTTON::HowFarPsnt(int x, int y) const
{
    return HowFar(x, y) / static_cast<float>(height);
}

void JBUTTON::Move(float dx, float dy)
{
    pos.x += dx;
    pos.y += dy;
}

void JBUTTON::SetSizePix(int w, int h)
{
    width = w;
    height = h;
    JSPRITE::SetSizePix(w, h);
}
