#include "GAME/players/APPLY_RESOLUTION.h"

#include <algorithm>
#include <cmath>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/app/ST_GAME.h"

using GAME::QuadH;
using GAME::QuadW;

APPLY_RESOLUTION::APPLY_RESOLUTION()
    : MODAL_WINDOW(GAME::Ctx().res.chWINDOWMINI, std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK),
                   std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_CANCEL)),
      timeLeft(GAME::Ctx().cfg.C_TIME_FOR_RESET_VIDEO_MODE)
{
    answerClicks = false;
    Reset();
}

void APPLY_RESOLUTION::Layout(int x, int y)
{
    PlaceButtons(x, y + QuadH(*this) / 2 - QuadH(*okButton) / 4);
}

int APPLY_RESOLUTION::SecondsShown() const
{
    return static_cast<int>(std::lround(std::max(timeLeft, 0.0f)));
}

int APPLY_RESOLUTION::Update(int, float)
{
    // A countdown of real time, shown in whole seconds: the loop wakes for
    // the next change of the number or the end.
    timeLeft -= QAL::TheGame()->GetClockDt();
    if (timeLeft <= 0.0f)
        return GO_BACK;
    // lround: the number drops when half a second is left over.
    const float nextChange = timeLeft - (static_cast<float>(SecondsShown()) - 0.5f);
    QAL::TheGame()->RequestFrameAfter(std::min(nextChange, timeLeft) + 0.001f);
    MODAL_WINDOW::Update();
    switch (Result()) {
    case GAME::WINDOW_RESULT::OK:
        return KEPT;
    case GAME::WINDOW_RESULT::CANCEL:
        return GO_BACK;
    case GAME::WINDOW_RESULT::NONE:
        break;
    }
    return WAITING;
}

void APPLY_RESOLUTION::RenderContents()
{
    if (comix != nullptr) {
        const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
        comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende(x, y, GAME::TextOr(GAME::Ctx().text.chTEXT_DIALOG_APPLY_RESOLUTION));
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Render(x, y + static_cast<int>(1.2f * static_cast<float>(comix->height)), "%i", SecondsShown());
    }
}
