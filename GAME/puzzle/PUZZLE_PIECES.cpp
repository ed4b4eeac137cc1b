#include "GAME/puzzle/PUZZLE_PIECES.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

uint32_t Argb(float a, float r, float g, float b)
{
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

} // namespace

void PUZZLE_PIECES::InitPiece(unsigned long texture)
{
    sprite = std::make_unique<JSPRITE>(texture);
    // Texel for pixel: neighbours must meet without a seam.
    sprite->SetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
    TrimToContent();
    Follow();
}

// The quad shrinks to the texels that show: the clear margin left for
// tabs is most of a piece texture, and would be blended for nothing in
// every frame. The hot spot stays on the same texel.
void PUZZLE_PIECES::TrimToContent()
{
    QAL::QALGFX& gfx = *sprite->gfx;
    const unsigned long texture = sprite->GetTexture();
    const JST::iPOINT size = gfx.GetTextureWH(texture);
    const uint32_t* t = gfx.TextureLock(texture);
    if (t == nullptr || size.x <= 0 || size.y <= 0)
        return;
    int left = size.x, top = size.y, right = -1, bottom = -1;
    for (int y = 0; y < size.y; ++y) {
        const uint32_t* row = t + static_cast<size_t>(y) * size.x;
        for (int x = 0; x < size.x; ++x) {
            if ((row[x] >> 24) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return;
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const JST::iPOINT hot = sprite->hotSpot;
    sprite->SetSizePix(right - left + 1, bottom - top + 1);
    sprite->SetTexelCoord(static_cast<float>(left) / w, static_cast<float>(top) / h,
                          static_cast<float>(right + 1) / w, static_cast<float>(bottom + 1) / h);
    sprite->SetHotSpot(hot.x - left, hot.y - top);
}

// The sprite shows the piece where the board has it.
void PUZZLE_PIECES::Follow()
{
    if (!sprite)
        return;
    sprite->pos = shown->pos;
    sprite->angle = shown->angle;
}

void PUZZLE_PIECES::DrawSprite(const float* at)
{
    const float tint = shown->selected ? 0.55f : 1.0f;
    sprite->SetBlendMode(QAL::JENUM::BLEND_ALPHA);
    sprite->SetColor(static_cast<int>(Argb(shown->alpha, tint, tint, 1.0f)));
    if (at != nullptr)
        sprite->Render(at[0], at[1]);
    else
        sprite->Render(0);
}

// The glow pulses with the frame clock; a hovered piece gets a steady light.
void PUZZLE_PIECES::DrawHighlights(bool plain)
{
    const BOARD_PIECE& p = *shown;
    if (p.alpha < 1.0f)
        return;
    if (p.glow) {
        // The pulse needs every frame while it lasts.
        QAL::TheGame()->RequestFrame();
        const float t = static_cast<float>(QAL::TheGame()->timer.GetCurTime());
        Highlight(1.0f - std::sin(t * 0.005f));
    } else if (p.hover && !(plain && p.locked)) {
        Highlight(0.2f);
    }
}

void PUZZLE_PIECES::Render()
{
    if (!sprite)
        return;
    Follow();
    DrawSprite(nullptr);
    DrawHighlights(true);
}

void PUZZLE_PIECES::Render(float x, float y)
{
    if (!sprite)
        return;
    Follow();
    const float at[2] = {x, y};
    DrawSprite(at);
    const JST::fPOINT home = sprite->pos;
    sprite->pos = {x, y};
    DrawHighlights(false);
    sprite->pos = home;
}

void PUZZLE_PIECES::RenderHelp(float v)
{
    if (!sprite)
        return;
    Follow();
    Highlight(v);
}

// Where the sprite stands now, which is the pocket's place while drawn there.
void PUZZLE_PIECES::Highlight(float v)
{
    sprite->SetBlendMode(QAL::JENUM::BLEND_ADD_COLOR);
    sprite->SetColor(static_cast<int>(Argb(0.4f * v, 1.0f, 1.0f, 1.0f)));
    sprite->Render(0);
    sprite->SetColor(static_cast<int>(0xFFFFFFFFu));
    sprite->SetBlendMode(QAL::JENUM::BLEND_ALPHA);
}

void PUZZLE_PIECES::DrawShadowAt(float x, float y)
{
    if (!sprite || shown->alpha != 1.0f)
        return;
    Follow();
    const float lift = shown->lift;
    const float offset = lift * 10.0f + 2.0f;
    const int colour = sprite->GetColor();
    sprite->SetBlendMode(QAL::JENUM::BLEND_ALPHA);
    sprite->SetColor(static_cast<int>(Argb((1.0f - lift) * 0.4f + 0.4f, 0.0f, 0.0f, 0.0f)));
    sprite->Render(x + offset, y + offset);
    sprite->SetColor(colour);
}

void PUZZLE_PIECES::RenderShadow()
{
    DrawShadowAt(shown->pos.x, shown->pos.y);
}

void PUZZLE_PIECES::RenderShadow(float x, float y)
{
    DrawShadowAt(x, y);
}

} // namespace GAME
