#include "GAME/scores/LIDER_BOARD.h"

#include <algorithm>

#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"

namespace GAME {

LIDER_BOARD::LIDER_BOARD(QAL::JFONT* f)
    : JSPRITE(GAME::Ctx().res.chSTBACK, 0), font(f), title(std::make_unique<JSPRITE>(GAME::Ctx().res.chLIDERPIC, 0)),
      row(std::make_unique<JSPRITE>(GAME::Ctx().res.chLIDERTABLE, 0)), topMarker(std::make_unique<JSPRITE>(GAME::Ctx().res.chLIDERUNDER, 0)),
      slider(std::make_unique<JVSLIDER_E>(GAME::Ctx().res.chPTNS_GM_SLIDER, GAME::Ctx().res.chBUTTONMINUS, GAME::Ctx().res.chBUTTONPLUS)),
      okButton(std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK))
{
    QAL::Trace("LIDER_BARD::LIDER_BARD() ");
    const JST::iPOINT c = QAL::TheGame()->middle;
    SetPos(c.x, c.y);
    title->SetPos(c.x + 55, c.y - static_cast<int>(static_cast<float>(size.y) * 0.35f));
    row->SetPos(c.x, static_cast<int>(title->pos.y) + 100);
    slider->SetTotalSize(static_cast<float>(ROWS * row->QuadHeight()));
    slider->SetPos(pos.x + static_cast<float>(row->QuadWidth()) / 1.8f, title->pos.y + 80.0f);
    slider->SetMaxMin(0, 0);
    okButton->SetPos(c.x, c.y + QuadHeight() / 2 - okButton->QuadHeight() / 4);
    QAL::Trace("LIDER_BARD::LIDER_BARD() OK");
}

LIDER_BOARD::~LIDER_BOARD() = default;

void LIDER_BOARD::AddLider(const LIDER_OPT& entry)
{
    entries.push_back(entry);
    slider->SetMax(static_cast<int>(entries.size()) - ROWS);
    SortVect();
}

void LIDER_BOARD::SortVect()
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LIDER_OPT& a, const LIDER_OPT& b) { return a.score > b.score; });
}

float LIDER_BOARD::RowY(int i) const
{
    return row->pos.y + static_cast<float>(i * (row->QuadHeight() + 5));
}

int LIDER_BOARD::Update(int, float)
{
    const QAL::ST_INPUT& input = *QAL::TheGame()->GetInput();
    if (okButton->Update(0, 0.0f) == 1 || input.Key(QAL::JENUM::KEY_ENTER) == 1 ||
        input.Key(QAL::JENUM::KEY_ESCAPE) == 1) {
        PlaySound(eButton);
        return -1;
    }
    if (static_cast<int>(entries.size()) > ROWS && slider->Update(0, 0.0f) != 0)
        first = std::clamp(slider->GetValue(), 0, static_cast<int>(entries.size()) - ROWS);
    return 0;
}

int LIDER_BOARD::Render(int)
{
    if (blackTranslucent != nullptr)
        blackTranslucent->Render(0);
    JSPRITE::Render(0);
    title->Render(0);
    if (big != nullptr && GAME::Ctx().text.chTEXT_LIDER_BOARD_HEADER != nullptr) {
        big->align = QAL::JENUM::HOT_CENTER;
        big->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        big->Rende(static_cast<int>(pos.x), static_cast<int>(title->pos.y) - 10, GAME::Ctx().text.chTEXT_LIDER_BOARD_HEADER);
    }
    okButton->Render(0);
    slider->Render(0);
    for (int i = 0; i < ROWS; ++i) {
        const float y = RowY(i);
        if (first + i + 1 <= 3)
            topMarker->Render(pos.x, y);
        row->Render(pos.x, y);
    }
    if (font == nullptr)
        return 0;
    font->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
    const int shown = std::min(ROWS, static_cast<int>(entries.size()) - first);
    for (int i = 0; i < shown; ++i) {
        const LIDER_OPT& e = entries[static_cast<size_t>(first + i)];
        const int x = static_cast<int>(row->pos.x), y = static_cast<int>(RowY(i));
        font->align = QAL::JENUM::HOT_CENTER;
        font->Render(x - 260, y, "%i", first + i + 1);
        font->align = QAL::JENUM::HOT_CENTER;
        font->Rende(x - 78, y, e.name.c_str());
        font->align = QAL::JENUM::HOT_CENTER;
        font->Render(x + 190, y, "%i", e.score);
    }
    return 0;
}

} // namespace GAME
