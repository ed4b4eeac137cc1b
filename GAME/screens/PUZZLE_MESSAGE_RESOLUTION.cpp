#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"

#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/files/ConfigFile.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"

PUZZLE_MESSAGE_RESOLUTION::PUZZLE_MESSAGE_RESOLUTION()
    : JSPRITE(chWINDOWMINI, 0),
      okButton(std::make_unique<BUTTONACT>(chBUTTON_OK, nullptr)),
      cancelButton(std::make_unique<BUTTONACT>(chBUTTON_CANCEL, nullptr))
{
    Reset();
}

void PUZZLE_MESSAGE_RESOLUTION::Reset()
{
    const JST::iPOINT middle = QAL::App()->middle;
    SetPos(middle.x, middle.y);
    const int buttonsY = middle.y + static_cast<int>(static_cast<float>(QuadHeight()) * BUTTONSOKANDCANCELINDENTY);
    okButton->SetPos(middle.x - okButton->QuadWidth() / 8, buttonsY);
    cancelButton->SetPos(middle.x + cancelButton->QuadWidth() / 8, buttonsY);
}

// Enter and Escape answer as in the game's other questions.
int PUZZLE_MESSAGE_RESOLUTION::Update(int, float)
{
    const QAL::ST_INPUT& input = *QAL::App()->GetInput();
    if (cancelButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ESCAPE) == 1) {
        GAME::PlaySound(eButton);
        return -1;
    }
    if (okButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ENTER) == 1) {
        GAME::PlaySound(eButton);
        return 1;
    }
    return 0;
}

int PUZZLE_MESSAGE_RESOLUTION::Render(int)
{
    JSPRITE::Render(0);
    okButton->Render(0);
    cancelButton->Render(0);
    if (comix != nullptr && chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES != nullptr) {
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->SetColor(C_FONT_MAIN_COLOR);
        comix->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y), chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES);
    }
    return 0;
}
