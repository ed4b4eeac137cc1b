#include "GAME/screens/PUZZLE_DELETE_QUEST.h"

#include <algorithm>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"

namespace {

// The question icons' art leaves this much of its square free all round.
constexpr int ICON_MARGIN = 10;

} // namespace

PUZZLE_DELETE_QUEST::PUZZLE_DELETE_QUEST(const FRAME& save)
    : PUZZLE_QUESTION(GAME::Ctx().res.chSAVELOGO, GAME::Ctx().text.chTEXT_DELETE_SAVE), savePath(save.savePath)
{
    std::unique_ptr<JSPRITE> loaded = PUZZLE_SAVEPANEL::Thumbnail(save.thumbPath);
    const int w = loaded->size.x, h = loaded->size.y;
    const int box = std::min(icon->size.x, icon->size.y) - 2 * (ICON_MARGIN + MOUNT);
    if (loaded->GetTexture() == 0 || w <= 0 || h <= 0 || box <= 0)
        return;
    // Mount and all inside the icon's square, in the picture's own shape.
    if (w >= h)
        loaded->SetSizePix(box, std::max(1, box * h / w));
    else
        loaded->SetSizePix(std::max(1, box * w / h), box);
    loaded->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    loaded->CompressTexture();
    loaded->pos = icon->pos;
    thumbnail = std::move(loaded);
}

void PUZZLE_DELETE_QUEST::RenderIcon()
{
    if (!thumbnail) {
        PUZZLE_QUESTION::RenderIcon();
        return;
    }
    thumbnail->pos = icon->pos;
    if (whiteSplain != nullptr) {
        whiteSplain->SetSizePix(static_cast<int>(thumbnail->quad.v[2].x) + 2 * MOUNT,
                                static_cast<int>(thumbnail->quad.v[2].y) + 2 * MOUNT);
        whiteSplain->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        whiteSplain->RenderMe(icon->pos.x, icon->pos.y, 1.0f, 1.0f, 0.0f, whiteSplain->hotSpot.x,
                              whiteSplain->hotSpot.y);
    }
    thumbnail->Render(0);
}
