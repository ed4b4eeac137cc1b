#include "GAME/scores/TROFEI_PANEL.h"

#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/scores/TROPHY_ART.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace QAL {
TROFEI_PANEL::TROFEI_PANEL(QAL::JFONT* f, const GAME::PUZZLE_PLAYER_PROFILE& settings)
    : JSPRITE(GAME::Ctx().res.chSTBACK, 0), font(f), title(std::make_unique<JSPRITE>(GAME::Ctx().res.chTROFEIPIC, 0)),
      decoration(std::make_unique<JSPRITE>(GAME::Ctx().res.chMagnifer, 0)), okButton(std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK))
{
    const JST::iPOINT c = QAL::TheGame()->middle;
    SetPos(c.x, c.y);
    title->SetPos(c.x, c.y - 230);
    okButton->SetPos(c.x, c.y + QuadHeight() / 2 - okButton->QuadHeight() / 4);
    decoration->SetPos(c.x - 80, c.y + QuadHeight() / 2 - 60);
    const QAL::PACK_SCOPE trophies(GAME::Ctx().res.C_NAME_PACK_TROFEI, C_PAS_TROFEI);
    using R = GAME::TROPHY_RULES;
    for (int f = 0; f < R::FAMILIES; ++f) {
        const int level = settings.trophies[f];
        const std::string image = GAME::TROPHY_ART::Image(f, level > 0 ? level : 1);
        if (f != R::LORD)
            QAL::Trace(image);
        icons[f] = std::make_unique<TROFEI>(image.c_str(), TROFEI::HINT_BELOW_PANEL);
        icons[f]->hint = GAME::TROPHY_ART::PanelHint(f);
        icons[f]->font = comix;
        if (level == 0)
            icons[f]->SetColor(FAINT);
    }
    PlaceIcons();
}

TROFEI_PANEL::~TROFEI_PANEL() = default;

// Four on an upper row, three on a lower one, about the screen's middle.
void TROFEI_PANEL::PlaceIcons()
{
    const JST::iPOINT c = QAL::TheGame()->middle;
    const int w = icons[0]->GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_IMAGE);
    const int up = c.y - 100, down = c.y + 100;
    using R = GAME::TROPHY_RULES;
    icons[R::COLLECTOR]->SetPos(c.x - w / 2 - 10, up);
    icons[R::JIGSAW_MASTER]->SetPos(c.x + w / 2 + 10, up);
    icons[R::ENDURANCE]->SetPos(c.x + (w / 2) * 3 + 30, up);
    icons[R::MEDITATION]->SetPos(c.x - (w / 2) * 3 - 30, up);
    icons[R::INCONSTANCY]->SetPos(c.x, down);
    icons[R::SAGE]->SetPos(c.x + w + 10, down);
    icons[R::LORD]->SetPos(c.x - w - 10, down);
}

int TROFEI_PANEL::Update(int, float)
{
    const QAL::ST_INPUT& input = *QAL::TheGame()->GetInput();
    if (okButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ENTER) == 1 ||
        input.Key(QAL::JENUM::KEY_ESCAPE) == 1) {
        GAME::PlaySound(eButton);
        return -1;
    }
    for (auto& icon : icons)
        icon->Update();
    return 0;
}

int TROFEI_PANEL::Render(int)
{
    if (blackTranslucent != nullptr)
        blackTranslucent->Render(0);
    JSPRITE::Render(0);
    title->Render(0);
    decoration->Render(0);
    okButton->Render(0);
    if (big != nullptr && GAME::Ctx().text.chTEXT_TROFEI_BOARD_HEADER != nullptr) {
        big->align = QAL::JENUM::HOT_CENTER;
        big->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        big->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y) - 255, GAME::Ctx().text.chTEXT_TROFEI_BOARD_HEADER);
    }
    for (auto& icon : icons)
        icon->Render();
    for (auto& icon : icons)
        icon->RenderHint();
    if (font != nullptr)
        font->SetSize(1.0f);
    return 0;
}

} // namespace QAL
