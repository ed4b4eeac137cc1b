#include "GAME/screens/PUZZLE_QUESTION.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/core/JENUM.h"

PUZZLE_QUESTION::PUZZLE_QUESTION(const char* iconImage, const char* text, bool cancel)
    : MODAL_WINDOW(GAME::Ctx().res.chWINDOWMINI, std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK),
                   cancel ? std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_CANCEL) : nullptr),
      icon(std::make_unique<JSPRITE>(iconImage, 0)), question(text)
{
    Reset();
}

// The buttons stand a quarter of their height above the window's lower edge.
void PUZZLE_QUESTION::Layout(int x, int y)
{
    icon->SetPos(x - QuadWidth() / 4, y);
    PlaceButtons(x, y + QuadHeight() / 2 - okButton->QuadHeight() / 4);
}

void PUZZLE_QUESTION::RenderContents()
{
    RenderIcon();
    if (big != nullptr && question != nullptr) {
        // From the icon's right edge, on the window's centre line.
        big->align = QAL::JENUM::HOT_LEFT_CENTER;
        big->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        big->Rende(static_cast<int>(icon->pos.x) + icon->size.x / 2, static_cast<int>(pos.y), question);
    }
}
