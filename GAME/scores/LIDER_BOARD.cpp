#include "GAME/scores/LIDER_BOARD.h"

#include <algorithm>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"

namespace GAME {

LIDER_BOARD::LIDER_BOARD(QAL::JFONT* f)
    : MODAL_WINDOW(Ctx().res.chSTBACK, std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_OK), nullptr), font(f),
      title(std::make_unique<JSPRITE>(Ctx().res.chLIDERPIC, 0)),
      row(std::make_unique<JSPRITE>(Ctx().res.chLIDERTABLE, 0)),
      topMarker(std::make_unique<JSPRITE>(Ctx().res.chLIDERUNDER, 0)),
      slider(std::make_unique<JVSLIDER_E>(Ctx().res.chPTNS_GM_SLIDER, Ctx().res.chBUTTONMINUS, Ctx().res.chBUTTONPLUS))
{
    QAL::Trace("LIDER_BARD::LIDER_BARD() ");
    slider->SetTotalSize(static_cast<float>(ROWS * row->QuadHeight()));
    slider->SetMaxMin(0, 0);
    Reset();
    QAL::Trace("LIDER_BARD::LIDER_BARD() OK");
}

void LIDER_BOARD::Layout(int x, int y)
{
    title->SetPos(x + 55, y - static_cast<int>(static_cast<float>(size.y) * 0.35f));
    row->SetPos(x, static_cast<int>(title->pos.y) + 100);
    slider->SetPos(pos.x + static_cast<float>(row->QuadWidth()) / 1.8f, title->pos.y + 80.0f);
    PlaceButtons(x, y + QuadHeight() / 2 - okButton->QuadHeight() / 4);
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
    MODAL_WINDOW::Update();
    if (Result() != WINDOW_RESULT::NONE)
        return 0;
    if (static_cast<int>(entries.size()) > ROWS && slider->Update(0, 0.0f) != 0)
        first = std::clamp(slider->GetValue(), 0, static_cast<int>(entries.size()) - ROWS);
    return 0;
}

void LIDER_BOARD::RenderContents()
{
    title->Render(0);
    RenderTitle(Ctx().text.chTEXT_LIDER_BOARD_HEADER, static_cast<int>(title->pos.y) - 10);
}

void LIDER_BOARD::RenderOver()
{
    slider->Render(0);
    for (int i = 0; i < ROWS; ++i) {
        const float y = RowY(i);
        if (first + i + 1 <= 3)
            topMarker->Render(pos.x, y);
        row->Render(pos.x, y);
    }
    if (font == nullptr)
        return;
    font->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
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
}

} // namespace GAME
