#include "GAME/screens/PUZZLE_QUESTION.h"

#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/files/ConfigFile.h"
#include "ST/files/ResourceFile.h"

PUZZLE_QUESTION::PUZZLE_QUESTION(const char* iconImage, const char* text, bool cancel)
    : JSPRITE(chWINDOWMINI, 0), icon(std::make_unique<JSPRITE>(iconImage, 0)),
      okButton(std::make_unique<JBUTTONMAP4>(chBUTTON_OK)),
      cancelButton(cancel ? std::make_unique<JBUTTONMAP4>(chBUTTON_CANCEL) : nullptr), question(text)
{
    Reset();
}

// The buttons stand side by side, meeting on the window's centre line, a
// quarter of their height above its lower edge. A button's width is its
// whole strip of four frames.
void PUZZLE_QUESTION::Reset()
{
    const JST::iPOINT middle = QAL::App()->middle;
    SetPos(middle.x, middle.y);
    const int x = middle.x, y = middle.y;
    icon->SetPos(x - QuadWidth() / 4, y);
    const int buttonsY = y + QuadHeight() / 2 - okButton->QuadHeight() / 4;
    if (!cancelButton) {
        okButton->SetPos(x, buttonsY);
        return;
    }
    okButton->SetPos(x - okButton->QuadWidth() / 8, buttonsY);
    cancelButton->SetPos(x + cancelButton->QuadWidth() / 8, buttonsY);
}

// OK is asked first: Cancel is polled only when OK did not answer.
int PUZZLE_QUESTION::Update(int, float)
{
    const QAL::ST_INPUT& input = *QAL::App()->GetInput();
    if (okButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ENTER) == 1) {
        GAME::PlaySound(eButton);
        return 1;
    }
    if ((cancelButton && cancelButton->Update(0, 0.0f) != 0) || input.Key(QAL::JENUM::KEY_ESCAPE) == 1) {
        GAME::PlaySound(eButton);
        return -1;
    }
    return 0;
}

int PUZZLE_QUESTION::Render(int)
{
    if (blackTranslucent != nullptr)
        blackTranslucent->Render(0);
    JSPRITE::Render(0);
    RenderIcon();
    if (big != nullptr && question != nullptr) {
        // From the icon's right edge, on the window's centre line.
        big->align = QAL::JENUM::HOT_LEFT_CENTER;
        big->SetColor(C_FONT_MAIN_COLOR);
        big->Rende(static_cast<int>(icon->pos.x) + icon->size.x / 2, static_cast<int>(pos.y), question);
    }
    okButton->Render(0);
    if (cancelButton)
        cancelButton->Render(0);
    return 0;
}
