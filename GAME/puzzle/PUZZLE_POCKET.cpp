#include "GAME/puzzle/PUZZLE_POCKET.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/PACK_SCOPE.h"

namespace {

std::unique_ptr<JSPRITE> Part(const char* file, QAL::JENUM::HOT_SPOT hot, int w, int h)
{
    auto s = std::make_unique<JSPRITE>(file, 0);
    if (w > 0 && h > 0) {
        s->SetSizePix(w, h);
        s->StreckenTexelz();
    }
    s->CalculateHotSpot(hot);
    return s;
}

} // namespace

PUZZLE_POCKET::PUZZLE_POCKET()
{
    QAL::ST_GAME& game = *QAL::TheGame();
    const QAL::PACK_SCOPE pocketPack(GAME::Ctx().res.C_NAME_PACK_POCKET, C_PAS_POCKET);
    pocketWidth = static_cast<int>(static_cast<float>(game.GetScreenWidth()) * 0.6f);
    pocketHeight = static_cast<int>(static_cast<float>(game.GetScreenHeight()) * 0.6f);
    corner = Part(GAME::Ctx().res.chPOCKETFIX, QAL::JENUM::HOT_LEFT_TOP, 0, 0);
    cornerW = corner->texSize.x;
    cornerH = corner->texSize.y;
    innerWidth = pocketWidth - cornerW;
    innerHeight = pocketHeight - cornerH;
    {
        JSPRITE probe(GAME::Ctx().res.chPOCKETTILEW, 0);
        bottomEdge = Part(GAME::Ctx().res.chPOCKETTILEW, QAL::JENUM::HOT_RIGHT_TOP, innerWidth, probe.size.y);
    }
    {
        JSPRITE probe(GAME::Ctx().res.chPOCKETTILEH, 0);
        rightEdge = Part(GAME::Ctx().res.chPOCKETTILEH, QAL::JENUM::HOT_LEFT_BOTTOM, probe.size.x, innerHeight);
    }
    body = Part(GAME::Ctx().res.chPOCKETTILEWH, QAL::JENUM::HOT_RIGHT_BOTTOM, innerWidth, innerHeight);
    pocketButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBTNPOCKET);
    pocketButton->SetPos(pocketButton->frameSize.x / 2, pocketButton->frameSize.y / 2);
}

void PUZZLE_POCKET::Toggle()
{
    if (open) {
        GAME::PlaySound(eClosePocket);
        open = false;
        slide = -1;
        pocketButton->Activate(true);
    } else {
        GAME::PlaySound(eUsePocket);
        open = true;
        slide = 1;
        // The pressed look stays while the pocket is open.
        pocketButton->Activate(false);
    }
}

// The open stop is tested before this frame's move, so the pocket may
// overshoot by one frame's travel before it snaps.
int PUZZLE_POCKET::Update()
{
    if (slide == 1 && (offsetX > static_cast<float>(innerWidth - 5) || offsetY > static_cast<float>(innerHeight - 5))) {
        slide = 0;
        offsetX = static_cast<float>(innerWidth);
        offsetY = static_cast<float>(innerHeight);
    }
    if (slide == -1 && offsetX < static_cast<float>(cornerW)) {
        slide = 0;
        offsetX = offsetY = 20.0f;
    }
    const bool toggled = pocketButton->Update(0, 0.0f) == 1;
    if (toggled)
        Toggle();
    const float dt = QAL::TheGame()->GetDt();
    const float step = static_cast<float>(slide) * 2.0f * dt;
    offsetX += step * static_cast<float>(pocketWidth);
    offsetY += step * static_cast<float>(pocketHeight);
    if (slide != 0)
        QAL::TheGame()->RequestFrame();
    if (toggled)
        return 1;
    return pocketButton->armed && pocketButton->input->Lkm() != 0 ? -2 : 0;
}

void PUZZLE_POCKET::Render()
{
    if (shadowSplain != nullptr) {
        shadowSplain->SetSizePix(pocketWidth + 10, pocketHeight + 10);
        shadowSplain->CalculateHotSpot(QAL::JENUM::HOT_RIGHT_BOTTOM);
        shadowSplain->Render(offsetX + static_cast<float>(cornerW + 20), offsetY + static_cast<float>(cornerH + 20));
    }
    for (JSPRITE* part : {bottomEdge.get(), rightEdge.get(), body.get(), corner.get()})
        part->Render(offsetX, offsetY);
}

void PUZZLE_POCKET::RenderButton()
{
    pocketButton->Render(0);
}

bool PUZZLE_POCKET::MouseInPocket() const
{
    const QAL::ST_INPUT& input = *pocketButton->input;
    if (open)
        return input.IsMouseInFrame(-1, -1, static_cast<int>(offsetX) + cornerW, static_cast<int>(offsetY) + cornerH);
    const int w = static_cast<int>(pocketButton->pos.x) + pocketButton->frameSize.x / 2 + 2;
    const int h = static_cast<int>(pocketButton->pos.y) + pocketButton->frameSize.y / 2 + 2;
    return input.IsMouseInFrame(-1, -1, w, h);
}
