#include "GAME/puzzle/FLUING_FRAME.h"

#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

FLUING_FRAME::FLUING_FRAME(int pictureW, int pictureH)
    : input(&QAL::TheGame()->input),
      sizeButton1(std::make_unique<JBUTTONMAP4>(Ctx().res.chX1)),
      sizeButton2(std::make_unique<JBUTTONMAP4>(Ctx().res.chX2)),
      sizeButton3(std::make_unique<JBUTTONMAP4>(Ctx().res.chX3)),
      closeButton(std::make_unique<JBUTTONMAP4>(Ctx().res.chX)),
      pictureWidth(pictureW),
      pictureHeight(pictureH)
{
    SetSize(2);
}

int FLUING_FRAME::Update(int, float)
{
    const int steps[3] = {sizeButton1->Update(0, 0.0f), sizeButton2->Update(0, 0.0f), sizeButton3->Update(0, 0.0f)};
    for (int i = 0; i < 3; ++i)
        if (steps[i] != 0)
            return SIZE_1 + i;
    if (closeButton->Update(0, 0.0f) != 0)
        return CLOSE;
    const int closeState = closeButton->GetState();
    // A press that begins on the close button is the button's, not a drag.
    if (closeState != JBUTTONMAP4::STATE_OVER && closeState != JBUTTONMAP4::STATE_PRESSED) {
        if (!input->IsMouseInFrame(static_cast<int>(pos.x), static_cast<int>(pos.y), shownWidth, shownHeight)) {
            dragging = false;
            return 0;
        }
        if ((input->Lkm() == 1 || input->Rkm() == 1) && !dragging) {
            dragging = true;
            return DRAG;
        }
        if (dragging && (input->Lkm() >= 2 || input->Rkm() >= 2))
            return DRAG;
        dragging = false;
    }
    return OVER;
}

int FLUING_FRAME::Render(int)
{
    sizeButton1->Render(0);
    sizeButton2->Render(0);
    sizeButton3->Render(0);
    closeButton->Render(0);
    return 0;
}

void FLUING_FRAME::SetSize(int step)
{
    JBUTTONMAP4* buttons[3] = {sizeButton1.get(), sizeButton2.get(), sizeButton3.get()};
    for (JBUTTONMAP4* b : buttons)
        b->Activate(true);
    if (step >= 1 && step <= 3)
        buttons[step - 1]->Activate(false);
    frameScale = static_cast<float>(step) * 0.3f;
    Repos();
}

void FLUING_FRAME::SetPos(int x, int y)
{
    pos = {static_cast<float>(x), static_cast<float>(y)};
    Repos();
}

void FLUING_FRAME::Move(int dx, int dy)
{
    pos.x += static_cast<float>(dx);
    pos.y += static_cast<float>(dy);
    Repos();
}

// The clamp uses the size shown until now: after growing near an edge the
// frame may reach past it until it is next moved.
void FLUING_FRAME::Repos()
{
    const float maxX = static_cast<float>(QAL::TheGame()->GetScreenWidth() - shownWidth);
    const float maxY = static_cast<float>(QAL::TheGame()->GetScreenHeight() - shownHeight);
    if (pos.x < 0.0f)
        pos.x = 0.0f;
    if (pos.y < 0.0f)
        pos.y = 0.0f;
    if (pos.x > maxX)
        pos.x = maxX;
    if (pos.y > maxY)
        pos.y = maxY;
    shownHeight = static_cast<int>(static_cast<float>(pictureHeight) * frameScale);
    shownWidth = static_cast<int>(static_cast<float>(pictureWidth) * frameScale);
    const float w1 = static_cast<float>(sizeButton1->size.x), w2 = static_cast<float>(sizeButton2->size.x);
    const float w3 = static_cast<float>(sizeButton3->size.x);
    sizeButton1->pos = {pos.x + w1 / 8.0f, pos.y + static_cast<float>(sizeButton1->size.y) / 2.0f};
    sizeButton2->pos = {pos.x + w1 / 4.0f + w2 / 8.0f, pos.y + static_cast<float>(sizeButton2->size.y) / 2.0f};
    sizeButton3->pos = {pos.x + w1 / 4.0f + w2 / 4.0f + w3 / 8.0f,
                        pos.y + static_cast<float>(sizeButton3->size.y) / 2.0f};
    closeButton->pos = {pos.x + static_cast<float>(shownWidth), pos.y};
}

} // namespace GAME
