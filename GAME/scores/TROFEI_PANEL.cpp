#include "GAME/scores/TROFEI_PANEL.h"

#include "GAME/shared/SharedArt.h"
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
    : MODAL_WINDOW(GAME::Ctx().res.chSTBACK, std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK), nullptr),
      font(f), title(std::make_unique<JSPRITE>(GAME::Ctx().res.chTROFEIPIC, 0)),
      decoration(std::make_unique<JSPRITE>(GAME::Ctx().res.chMagnifer, 0))
{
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
    Reset();
}

void TROFEI_PANEL::Layout(int x, int y)
{
    title->SetPos(x, y - 230);
    PlaceButtons(x, y + QuadHeight() / 2 - okButton->QuadHeight() / 4);
    decoration->SetPos(x - 80, y + QuadHeight() / 2 - 60);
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
    MODAL_WINDOW::Update();
    if (Result() != GAME::WINDOW_RESULT::NONE)
        return 0;
    for (auto& icon : icons)
        icon->Update();
    return 0;
}

void TROFEI_PANEL::RenderContents()
{
    title->Render(0);
    decoration->Render(0);
}

void TROFEI_PANEL::RenderOver()
{
    RenderTitle(GAME::Ctx().text.chTEXT_TROFEI_BOARD_HEADER, static_cast<int>(pos.y) - 255);
    for (auto& icon : icons)
        icon->Render();
    for (auto& icon : icons)
        icon->RenderHint();
    if (font != nullptr)
        font->SetSize(1.0f);
}

} // namespace QAL
