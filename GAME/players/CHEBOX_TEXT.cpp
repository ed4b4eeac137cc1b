#include "GAME/players/CHEBOX_TEXT.h"

#include "ST/core/JENUM.h"
#include "ST/files/ResourceFile.h"

namespace GAME {

CHEBOX_TEXT::CHEBOX_TEXT(std::string label, QAL::JFONT* f)
    : font(f), box(std::make_unique<JBUTTONCHK>(chPTNS_GM_CHBOX)), text(std::move(label))
{
    SetPos(0, 0);
}

void CHEBOX_TEXT::SetPos(int nx, int ny)
{
    x = nx;
    y = ny;
    box->SetPos(nx, ny);
}

int CHEBOX_TEXT::Update()
{
    return box->Update(0, 0.0f);
}

void CHEBOX_TEXT::Render()
{
    box->Render(0);
    if (font == nullptr)
        return;
    font->align = QAL::JENUM::HOT_LEFT_CENTER;
    font->Rende(x + 30, y, text.c_str());
}

} // namespace GAME
