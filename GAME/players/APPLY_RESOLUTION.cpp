#include "GAME/players/APPLY_RESOLUTION.h"

#include <algorithm>
#include <cmath>

#include "GAME/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/app/ST_GAME.h"

using GAME::QuadH;
using GAME::QuadW;

APPLY_RESOLUTION::APPLY_RESOLUTION()
    : JSPRITE(GAME::Ctx().res.chWINDOWMINI, 0), okButton(std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK)),
      cancelButton(std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_CANCEL)), timeLeft(GAME::Ctx().cfg.C_TIME_FOR_RESET_VIDEO_MODE)
{
    Reset();
}

void APPLY_RESOLUTION::Reset()
{
    const JST::iPOINT m = GAME::ScreenMiddle();
    SetPos(m.x, m.y);
    const int buttonsY = m.y + QuadH(*this) / 2 - QuadH(*okButton) / 4;
    okButton->SetPos(m.x - QuadW(*okButton) / 8, buttonsY);
    cancelButton->SetPos(m.x + QuadW(*cancelButton) / 8, buttonsY);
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
        return -15;
    // lround: the number drops when half a second is left over.
    const float nextChange = timeLeft - (static_cast<float>(SecondsShown()) - 0.5f);
    QAL::TheGame()->RequestFrameAfter(std::min(nextChange, timeLeft) + 0.001f);
    // Only the button keeps the new screen: it has to be seen to be clicked.
    if (okButton->Update(0, 0.0f) == 1)
        return 1;
    if (cancelButton->Update(0, 0.0f) == 1 || GAME::KeyWentDown(QAL::JENUM::KEY_ESCAPE))
        return -15;
    return 0;
}

int APPLY_RESOLUTION::Render(int)
{
    JSPRITE::Render(0);
    if (comix != nullptr) {
        const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
        comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende(x, y, GAME::TextOr(GAME::Ctx().text.chTEXT_DIALOG_APPLY_RESOLUTION));
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Render(x, y + static_cast<int>(1.2f * static_cast<float>(comix->height)), "%i", SecondsShown());
    }
    okButton->Render(0);
    cancelButton->Render(0);
    return 0;
}
