#include "GAME/scores/ITEM_SCORE.h"

#include <algorithm>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/core/JENUM.h"
#include "ST/gfx/QALGFX.h"

namespace GAME {

ITEM_SCORE::ITEM_SCORE(JSPRITE* thumb, const REG& r, QAL::JFONT* f) : thumbnail(thumb), record(r), font(f) {}

float ITEM_SCORE::ThumbScale() const
{
    if (thumbnail == nullptr)
        return 1.0f;
    const int longer = std::max(thumbnail->size.x, thumbnail->size.y);
    return longer > 0 ? static_cast<float>(THUMB) / static_cast<float>(longer) : 1.0f;
}

int ITEM_SCORE::Render(int rowY)
{
    const int ix = static_cast<int>(x);
    if (big != nullptr) {
        big->align = QAL::JENUM::HOT_CENTER;
        big->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        big->Render(ix - 250, rowY, "%i.", number);
    }
    if (thumbnail != nullptr) {
        const float s = ThumbScale();
        const int w = static_cast<int>(static_cast<float>(thumbnail->size.x) * s);
        const int h = static_cast<int>(static_cast<float>(thumbnail->size.y) * s);
        if (thumbnail->gfx != nullptr)
            thumbnail->gfx->SetAnisotropic(true);
        if (whiteSplain != nullptr) {
            whiteSplain->SetSizePix(w + 20, h + 20);
            whiteSplain->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
            whiteSplain->scale = {1.0f, 1.0f};
            whiteSplain->Render(static_cast<float>(ix - 125), static_cast<float>(rowY));
        }
        thumbnail->scale = {s, s};
        thumbnail->Render(static_cast<float>(ix - 125), static_cast<float>(rowY));
        if (thumbnail->gfx != nullptr)
            thumbnail->gfx->SetAnisotropic(false);
    }
    if (font == nullptr)
        return 0;
    font->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    if (Ctx().text.chTEXT_SCORE_BOARD_ITEM_SCORE != nullptr) {
        font->align = QAL::JENUM::HOT_LEFT_CENTER;
        font->Render(ix + 10, rowY - 30, Ctx().text.chTEXT_SCORE_BOARD_ITEM_SCORE, record[REG::SCORE]);
    }
    if (Ctx().text.chTEXT_SCORE_BOARD_ITEM_PIECE != nullptr) {
        font->align = QAL::JENUM::HOT_LEFT_CENTER;
        font->Render(ix + 10, rowY, Ctx().text.chTEXT_SCORE_BOARD_ITEM_PIECE, record[REG::PIECES]);
    }
    if (Ctx().text.chTEXT_SCORE_BOARD_ITEM_TIME != nullptr) {
        font->align = QAL::JENUM::HOT_LEFT_CENTER;
        font->Render(ix + 10, rowY + 30, Ctx().text.chTEXT_SCORE_BOARD_ITEM_TIME, 2, record[REG::MINUTES], 2,
                     record[REG::SECONDS]);
    }
    return 0;
}

} // namespace GAME
