#include "GAME/screens/FAQ_SCREEN.h"

#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/app/ST_GAME.h"

using GAME::QuadH;
using GAME::QuadW;

// The text named after the mouse explains turning and the one named after
// rotation explains moving, so the help without turning shows the moving
// text, beside the left-button picture.
FAQ_SCREEN::FAQ_SCREEN(int t)
    : JSPRITE(t == MOUSE_ROTATION ? GAME::Ctx().res.chSTBACK : GAME::Ctx().res.chWINDOWMINI, 0), type(t),
      okButton(std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK))
{
    if (type != MOUSE_ROTATION && type != MOUSE)
        type = POCKET;
    const JST::iPOINT m = GAME::ScreenMiddle();
    SetPos(m.x, m.y);
    const int x = m.x, y = m.y;
    const int w = QuadW(*this), h = QuadH(*this);
    if (type == POCKET) {
        timer = 5.0f;
        blocking = true;
    }
    switch (type) {
    case MOUSE_ROTATION:
        picture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_MOUSE, 0);
        picture->SetPos(x - w / 4, y - h / 6);
        secondPicture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_MOUSE_2, 0);
        secondPicture->SetPos(x - w / 4, y + h / 6);
        break;
    case MOUSE:
        picture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_MOUSE_2, 0);
        picture->SetPos(x - w / 4, y);
        break;
    default:
        picture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_POCKET, 0);
        picture->SetPos(x - w / 4, y);
        break;
    }
    okButton->SetPos(x, static_cast<int>(y + h * GAME::Ctx().cfg.BUTTONSOKANDCANCELINDENTY));
}

const char* FAQ_SCREEN::FirstText() const
{
    if (type == POCKET)
        return GAME::Ctx().text.chTEXT_FAQ_POCKET;
    return type == MOUSE_ROTATION ? GAME::Ctx().text.chTEXT_FAQ_MOUSE : GAME::Ctx().text.chTEXT_FAQ_MOUSE_ROTATION;
}

const char* FAQ_SCREEN::SecondText() const
{
    return type == MOUSE_ROTATION ? GAME::Ctx().text.chTEXT_FAQ_MOUSE_ROTATION : nullptr;
}

int FAQ_SCREEN::Update(int, float)
{
    // The delay is real time: it runs on while the loop waits for it.
    timer += QAL::TheGame()->GetClockDt();
    if (timer <= HIDDEN_FOR)
        QAL::TheGame()->RequestFrameAfter(HIDDEN_FOR - timer + 0.001f);
    // Escape leaves the puzzle while the help is still unseen.
    const bool escape = blocking && GAME::KeyWentDown(QAL::JENUM::KEY_ESCAPE);
    if (okButton->Update(0, 0.0f) == 1 || GAME::KeyWentDown(QAL::JENUM::KEY_ENTER) || escape) {
        GAME::PlaySound(eButton);
        return 1;
    }
    return 0;
}

int FAQ_SCREEN::Render(int)
{
    if (timer <= HIDDEN_FOR)
        return 0;
    blocking = true;
    JSPRITE::Render(0);
    picture->Render(0);
    if (secondPicture)
        secondPicture->Render(0);
    okButton->Render(0);
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    const int w = QuadW(*this), h = QuadH(*this);
    if (big != nullptr) {
        big->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        big->align = QAL::JENUM::HOT_CENTER;
        const float up = type == MOUSE_ROTATION ? 0.4f : 0.25f;
        big->Rende(x, static_cast<int>(y - h * up), GAME::TextOr(GAME::Ctx().text.chTEXT_FAQ_HEADER));
    }
    if (comix == nullptr)
        return 0;
    comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
    const int textX = x - w / 8;
    comix->align = QAL::JENUM::HOT_LEFT_CENTER;
    comix->Rende(textX, type == POCKET ? y - 20 : static_cast<int>(picture->pos.y), GAME::TextOr(FirstText()));
    if (secondPicture) {
        comix->align = QAL::JENUM::HOT_LEFT_CENTER;
        comix->Rende(textX, static_cast<int>(secondPicture->pos.y), GAME::TextOr(SecondText()));
    }
    return 0;
}
