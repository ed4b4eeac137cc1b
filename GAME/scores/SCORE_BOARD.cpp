#include "GAME/scores/SCORE_BOARD.h"

#include <algorithm>

#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/scores/PROGRESS_FILE.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {
SCORE_BOARD::SCORE_BOARD(QAL::JFONT* f)
    : MODAL_WINDOW(Ctx().res.chSTBACK, std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_OK), nullptr), font(f),
      title(std::make_unique<JSPRITE>(Ctx().res.chSCOREFON, 0)),
      slider(std::make_unique<JVSLIDER_E>(Ctx().res.chPTNS_GM_SLIDER, Ctx().res.chBUTTONMINUS, Ctx().res.chBUTTONPLUS))
{
    slider->SetTotalSize(420.0f);
    slider->SetMaxMin(0, 0);
    Reset();
}

void SCORE_BOARD::Layout(int x, int y)
{
    title->SetPos(x + 264, y - static_cast<int>(static_cast<float>(size.y) * 0.3f));
    slider->SetPos(pos.x + 320.0f, title->pos.y + 40.0f);
    PlaceButtons(x, y + QuadHeight() / 2 - okButton->QuadHeight() / 4);
}

SCORE_BOARD::~SCORE_BOARD() = default;

JSPRITE* SCORE_BOARD::LoadTexture(const std::string& picture)
{
    auto found = thumbnails.find(picture);
    if (found != thumbnails.end())
        return found->second.get();
    // An own picture's thumbnail is a plain file of the cache.
    const bool own = OWN_PICTURES::IsRef(picture);
    const std::string file = own ? OWN_PICTURES::ThumbFor(OWN_PICTURES::NameOf(picture)) : picture;
    const QAL::PACK_SCOPE previews(own ? nullptr : Ctx().res.C_NAME_PACK_IMAGE_PREV, own ? nullptr : C_PAS_IMAGE);
    auto sprite = std::make_unique<JSPRITE>(file.c_str(), 0);
    JSPRITE* s = sprite.get();
    thumbnails.emplace(picture, std::move(sprite));
    return s;
}

void SCORE_BOARD::AddScoreItem(const REG& record, const std::string& picture)
{
    auto item = std::make_unique<ITEM_SCORE>(LoadTexture(picture), record, font);
    item->number = static_cast<int>(items.size()) + 1;
    item->x = pos.x;
    items.push_back(std::move(item));
    slider->SetMax(static_cast<int>(items.size()) - ROWS);
}

void SCORE_BOARD::AddProgress(const std::string& path)
{
    const std::vector<PROGRESS_FILE::ENTRY> entries = PROGRESS_FILE::Read(path);
    items.reserve(items.size() + entries.size());
    for (const PROGRESS_FILE::ENTRY& e : entries) {
        const int seconds = static_cast<int>(e.time);
        REG record;
        record[REG::SCORE] = e.score;
        record[REG::PIECES] = e.count;
        record[REG::MINUTES] = seconds / 60;
        record[REG::SECONDS] = seconds % 60;
        AddScoreItem(record, e.face);
    }
}

int SCORE_BOARD::Update(int, float)
{
    MODAL_WINDOW::Update();
    if (Result() != WINDOW_RESULT::NONE)
        return 0;
    if (static_cast<int>(items.size()) > ROWS && slider->Update(0, 0.0f) != 0)
        first = std::clamp(slider->GetValue(), 0, static_cast<int>(items.size()) - ROWS);
    return 0;
}

void SCORE_BOARD::RenderContents()
{
    title->Render(0);
    RenderTitle(Ctx().text.chTEXT_SCORE_BOARD_HEADER, static_cast<int>(title->pos.y) - 30);
}

void SCORE_BOARD::RenderOver()
{
    slider->Render(0);
    const int shown = std::min(ROWS, static_cast<int>(items.size()) - first);
    for (int k = 0; k < shown; ++k)
        items[static_cast<size_t>(first + k)]->Render(static_cast<int>(title->pos.y) + 80 + k * PITCH);
}

} // namespace GAME
