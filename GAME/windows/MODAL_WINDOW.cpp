#include "GAME/windows/MODAL_WINDOW.h"

#include <utility>

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/gfx/JFONT.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"

namespace GAME {

MODAL_WINDOW::MODAL_WINDOW(const char* image, std::unique_ptr<JBUTTONMAP4> ok, std::unique_ptr<JBUTTONMAP4> cancel,
                           bool shadeBehind)
    : JSPRITE(image, 0), okButton(std::move(ok)), cancelButton(std::move(cancel)), shade(shadeBehind)
{
}

void MODAL_WINDOW::Reset()
{
    const JST::iPOINT middle = QAL::TheGame()->middle;
    SetPos(middle.x, middle.y);
    Layout(middle.x, middle.y);
}

void MODAL_WINDOW::PlaceButtons(int x, int y)
{
    if (!cancelButton) {
        okButton->SetPos(x, y);
        return;
    }
    okButton->SetPos(x - okButton->QuadWidth() / 8, y);
    cancelButton->SetPos(x + cancelButton->QuadWidth() / 8, y);
}

int MODAL_WINDOW::Update(int, float)
{
    const QAL::ST_INPUT& input = *QAL::TheGame()->GetInput();
    result = WINDOW_RESULT::NONE;
    const bool enter = EnterAnswers() && input.Key(QAL::JENUM::KEY_ENTER) == 1;
    if (okButton->Update(0, 0.0f) == 1 || enter)
        result = WINDOW_RESULT::OK;
    else if ((cancelButton && cancelButton->Update(0, 0.0f) != 0) ||
             (EscapeAnswers() && input.Key(QAL::JENUM::KEY_ESCAPE) == 1))
        result = WINDOW_RESULT::CANCEL;
    if (result != WINDOW_RESULT::NONE && answerClicks)
        PlaySound(eButton);
    return 0;
}

int MODAL_WINDOW::Render(int)
{
    if (shade && blackTranslucent != nullptr)
        blackTranslucent->Render(0);
    JSPRITE::Render(0);
    RenderContents();
    okButton->Render(0);
    if (cancelButton)
        cancelButton->Render(0);
    RenderOver();
    return 0;
}

void MODAL_WINDOW::RenderTitle(const char* text, int y) const
{
    if (big == nullptr || text == nullptr)
        return;
    big->align = QAL::JENUM::HOT_CENTER;
    big->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    big->Rende(static_cast<int>(pos.x), y, text);
}

} // namespace GAME
