#include "GAME/players/CHOICE_COLOR.h"

#include "GAME/context/CONTEXT.h"
#include "ST/core/JENUM.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

CHOICE_COLOR::CHOICE_COLOR(uint32_t current)
{
    colours = {
        static_cast<uint32_t>(Ctx().cfg.C_COLOR_BACKGROUND_0), static_cast<uint32_t>(Ctx().cfg.C_COLOR_BACKGROUND_1),
        static_cast<uint32_t>(Ctx().cfg.C_COLOR_BACKGROUND_2), static_cast<uint32_t>(Ctx().cfg.C_COLOR_BACKGROUND_3)};
    {
        // The swatch card and the shadow are menu art, whoever opened the window.
        const QAL::PACK_SCOPE menu(Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
        for (auto& s : swatch) {
            s = std::make_unique<JBUTTON>(Ctx().res.chWhitePlain);
            s->SetSizePix(SWATCH, SWATCH);
            s->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        }
        shadow = std::make_unique<JSPRITE>(Ctx().res.chQShadow, 0);
        shadow->SetSizePix(SWATCH, SWATCH);
        shadow->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    }
    fill = std::make_unique<JSPRITE>(Ctx().res.chFrontColor, 0);
    fill->SetSizePix(51, 55);
    fill->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    selected = 0;
    for (int i = 0; i < COUNT; ++i)
        if (colours[i] == current) {
            selected = i;
            break;
        }
}

void CHOICE_COLOR::SetPos(int nx, int ny)
{
    x = nx;
    y = ny;
    for (int i = 0; i < COUNT; ++i)
        swatch[i]->SetPos(nx + STEP * i, ny);
}

int CHOICE_COLOR::Update()
{
    for (int i = 0; i < COUNT; ++i)
        if (swatch[i]->Update(0, 0.0f) != 0) {
            selected = i;
            return i;
        }
    return -1;
}

void CHOICE_COLOR::Render()
{
    for (int i = 0; i < COUNT; ++i) {
        const int sx = static_cast<int>(swatch[i]->pos.x);
        const int sy = static_cast<int>(swatch[i]->pos.y);
        if (i == selected)
            shadow->Render(static_cast<float>(sx + 8), static_cast<float>(sy + 8));
        swatch[i]->Render(0);
        fill->SetColor(static_cast<int>(colours[i]));
        fill->Render(static_cast<float>(sx), static_cast<float>(sy));
    }
}

} // namespace GAME
