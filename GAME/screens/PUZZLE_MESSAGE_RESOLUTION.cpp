#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/core/JENUM.h"
#include "ST/widgets/BUTTONACT.h"

PUZZLE_MESSAGE_RESOLUTION::PUZZLE_MESSAGE_RESOLUTION()
    : MODAL_WINDOW(GAME::Ctx().res.chWINDOWMINI, std::make_unique<BUTTONACT>(GAME::Ctx().res.chBUTTON_OK, nullptr),
                   std::make_unique<BUTTONACT>(GAME::Ctx().res.chBUTTON_CANCEL, nullptr), false)
{
    Reset();
}

void PUZZLE_MESSAGE_RESOLUTION::Layout(int x, int y)
{
    PlaceButtons(x, y + static_cast<int>(static_cast<float>(QuadHeight()) * GAME::Ctx().cfg.BUTTONSOKANDCANCELINDENTY));
}

void PUZZLE_MESSAGE_RESOLUTION::RenderContents()
{
    if (comix != nullptr && GAME::Ctx().text.chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES != nullptr) {
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y),
                     GAME::Ctx().text.chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES);
    }
}
