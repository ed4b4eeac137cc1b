#include "GAME/screens/FAQ_SCREEN.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/app/ST_GAME.h"

using GAME::QuadH;
using GAME::QuadW;

// The text named after the mouse explains turning and the one named after
// rotation explains moving, so the help without turning shows the moving
// text, beside the left-button picture.
FAQ_SCREEN::FAQ_SCREEN(int t)
    : MODAL_WINDOW(t == MOUSE_ROTATION ? GAME::Ctx().res.chSTBACK : GAME::Ctx().res.chWINDOWMINI,
                   std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK), nullptr, false),
      type(t)
{
    if (type != MOUSE_ROTATION && type != MOUSE)
        type = POCKET;
    if (type == POCKET) {
        timer = 5.0f;
        blocking = true;
    }
    switch (type) {
    case MOUSE_ROTATION:
        picture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_MOUSE, 0);
        secondPicture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_MOUSE_2, 0);
        break;
    case MOUSE:
        picture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_MOUSE_2, 0);
        break;
    default:
        picture = std::make_unique<JSPRITE>(GAME::Ctx().res.chFAQ_POCKET, 0);
        break;
    }
    Reset();
}

void FAQ_SCREEN::Layout(int x, int y)
{
    const int w = QuadW(*this), h = QuadH(*this);
    if (secondPicture) {
        picture->SetPos(x - w / 4, y - h / 6);
        secondPicture->SetPos(x - w / 4, y + h / 6);
    } else {
        picture->SetPos(x - w / 4, y);
    }
    PlaceButtons(x, static_cast<int>(y + h * GAME::Ctx().cfg.BUTTONSOKANDCANCELINDENTY));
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
    return MODAL_WINDOW::Update();
}

int FAQ_SCREEN::Render(int)
{
    if (timer <= HIDDEN_FOR)
        return 0;
    blocking = true;
    return MODAL_WINDOW::Render();
}

void FAQ_SCREEN::RenderContents()
{
    picture->Render(0);
    if (secondPicture)
        secondPicture->Render(0);
}

void FAQ_SCREEN::RenderOver()
{
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    const int w = QuadW(*this), h = QuadH(*this);
    const float up = type == MOUSE_ROTATION ? 0.4f : 0.25f;
    RenderTitle(GAME::TextOr(GAME::Ctx().text.chTEXT_FAQ_HEADER), static_cast<int>(y - h * up));
    if (comix == nullptr)
        return;
    comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
    const int textX = x - w / 8;
    comix->align = QAL::JENUM::HOT_LEFT_CENTER;
    comix->Rende(textX, type == POCKET ? y - 20 : static_cast<int>(picture->pos.y), GAME::TextOr(FirstText()));
    if (secondPicture) {
        comix->align = QAL::JENUM::HOT_LEFT_CENTER;
        comix->Rende(textX, static_cast<int>(secondPicture->pos.y), GAME::TextOr(SecondText()));
    }
}
