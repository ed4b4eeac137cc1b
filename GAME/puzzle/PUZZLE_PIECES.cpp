#include "GAME/puzzle/PUZZLE_PIECES.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

constexpr float kRightAngle = 1.570796f;
constexpr float kFullTurn = 6.28319f;

uint32_t Argb(float a, float r, float g, float b)
{
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

float FrameTime()
{
    return Game->GetDt();
}

} // namespace

void PUZZLE_PIECES::InitPiece(const PIECE_OPT& opt)
{
    sprite = std::make_unique<JSPRITE>(opt.texture);
    // Texel for pixel: neighbours must meet without a seam.
    sprite->SetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
    TrimToContent();
    sprite->pos = {static_cast<float>(opt.startX), static_cast<float>(opt.startY)};
    destX = opt.scatterX;
    destY = opt.scatterY;
    const float f = Game->random.GetRandomF(0.5f, 0.8f, 0);
    speedX = static_cast<int>(static_cast<float>(destX - opt.startX) * f);
    speedY = static_cast<int>(static_cast<float>(destY - opt.startY) * f);
    row = opt.row;
    column = opt.column;
    cellW = opt.cellW;
    cellH = opt.cellH;
    border = opt.border;
    group = 0;
    lift = 0.0f;
    liftDir = 0;
    turn = 0.0f;
    selected = glow = hover = locked = false;
    inPocket = 0;
    alpha = 1.0f;
    rotation = opt.rotation;
    sprite->angle = static_cast<float>(rotation) * 1.570796325f;
    TurnOutline(sprite->angle);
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

void PUZZLE_PIECES::SetPoints(QAL::QALCUTVECTOR* points)
{
    outline.reset(points);
}

void PUZZLE_PIECES::TurnOutline(float angle)
{
    if (!outline)
        return;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (QAL::QALCUTVECTOR::NODE* n = outline->head; n != nullptr; n = n->next) {
        const float x = n->x;
        n->x = x * c - n->y * s;
        n->y = x * s + n->y * c;
    }
}

void PUZZLE_PIECES::TurnOutlineQuarter()
{
    if (!outline)
        return;
    for (QAL::QALCUTVECTOR::NODE* n = outline->head; n != nullptr; n = n->next) {
        const float x = n->x;
        n->x = -n->y;
        n->y = x;
    }
}

void PUZZLE_PIECES::Update(bool borderOnly)
{
    const float dt = FrameTime();
    if (liftDir == 1) {
        lift += 2.0f * dt;
        if (lift >= 1.0f) {
            lift = 1.0f;
            liftDir = 0;
        }
    } else if (liftDir == -1) {
        lift -= 2.0f * dt;
        if (lift <= 0.0f) {
            lift = 0.0f;
            liftDir = 0;
        }
    }
    if (turn > 0.0f) {
        turn += 9.0f * dt;
        Rotation();
    }
    if (!border && group == 0)
        alpha = std::clamp(alpha + (borderOnly ? -dt : dt), 0.0f, 1.0f);
    if (sprite) {
        Fly(sprite->pos.x, destX, speedX, dt);
        Fly(sprite->pos.y, destY, speedY, dt);
    }
}

// Close enough counts as there: a piece may rest up to 5 pixels short.
void PUZZLE_PIECES::Fly(float& pos, int dest, int& speed, float dt)
{
    if (std::abs(dest - static_cast<int>(pos)) < 6) {
        speed = 0;
        return;
    }
    pos += dt * static_cast<float>(speed);
    const float target = static_cast<float>(dest);
    if ((speed > 0 && pos > target) || (speed < 0 && pos < target)) {
        pos = target;
        speed = 0;
    }
}

void PUZZLE_PIECES::Move(float dx, float dy)
{
    if (sprite) {
        sprite->pos.x += dx;
        sprite->pos.y += dy;
    }
    destX += static_cast<int>(dx);
    destY += static_cast<int>(dy);
    pivotX += dx;
    pivotY += dy;
    turnStartX += dx;
    turnStartY += dy;
}

void PUZZLE_PIECES::ChangeRot(float x, float y)
{
    if (locked || !sprite)
        return;
    turn = 0.001f;
    pivotX = x;
    pivotY = y;
    turnStartX = sprite->pos.x;
    turnStartY = sprite->pos.y;
    TurnOutlineQuarter();
}

void PUZZLE_PIECES::Rotation()
{
    if (!sprite)
        return;
    const float angle = turn * QUARTER;
    if (angle < kRightAngle) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const float vx = turnStartX - pivotX;
        const float vy = turnStartY - pivotY;
        sprite->angle = angle + static_cast<float>(rotation) * QUARTER;
        sprite->pos = {pivotX + vx * c - vy * s, pivotY + vx * s + vy * c};
    } else {
        rotation = (rotation + 1) % 4;
        sprite->angle = static_cast<float>(rotation) * QUARTER;
        if (sprite->angle >= kFullTurn)
            sprite->angle = 0.0f;
        sprite->pos = {pivotX - (turnStartY - pivotY), pivotY + (turnStartX - pivotX)};
        turn = 0.0f;
    }
    destX = static_cast<int>(sprite->pos.x);
    destY = static_cast<int>(sprite->pos.y);
}

void PUZZLE_PIECES::RotationPoint()
{
    for (int i = 0; i < rotation; ++i)
        TurnOutlineQuarter();
}

void PUZZLE_PIECES::SetDestPoint(JST::iPOINT p)
{
    destX = p.x;
    destY = p.y;
    const JST::fPOINT at = GetPos();
    speedX = static_cast<int>(static_cast<float>(p.x) - at.x);
    speedY = static_cast<int>(static_cast<float>(p.y) - at.y);
}

void PUZZLE_PIECES::SetPos(int x, int y)
{
    if (sprite)
        sprite->SetPos(x, y);
    destX = x;
    destY = y;
    speedX = speedY = 0;
}

JST::fPOINT PUZZLE_PIECES::GetPos() const
{
    return sprite ? sprite->pos : JST::fPOINT{0.0f, 0.0f};
}

int PUZZLE_PIECES::GetPosX() const
{
    return static_cast<int>(GetPos().x);
}

int PUZZLE_PIECES::GetPosY() const
{
    return static_cast<int>(GetPos().y);
}

bool PUZZLE_PIECES::PieceInFrame(int x0, int y0, int x1, int y1) const
{
    const JST::fPOINT p = GetPos();
    const auto between = [](float v, int a, int b) {
        return v > static_cast<float>(std::min(a, b)) && v < static_cast<float>(std::max(a, b));
    };
    return alpha == 1.0f && between(p.x, x0, x1) && between(p.y, y0, y1);
}

void PUZZLE_PIECES::DrawSprite(const float* at)
{
    const float tint = selected ? 0.55f : 1.0f;
    sprite->SetBlendMode(QAL::JENUM::BLEND_ALPHA);
    sprite->SetColor(static_cast<int>(Argb(alpha, tint, tint, 1.0f)));
    if (at != nullptr)
        sprite->Render(at[0], at[1]);
    else
        sprite->Render(0);
}

// The glow pulses with the frame clock; a hovered piece gets a steady light.
void PUZZLE_PIECES::DrawHighlights(bool plain)
{
    if (alpha < 1.0f)
        return;
    if (glow) {
        const float t = static_cast<float>(Game->timer.GetCurTime());
        RenderHelp(1.0f - std::sin(t * 0.005f));
    } else if (hover && !(plain && locked)) {
        RenderHelp(0.2f);
    }
}

void PUZZLE_PIECES::Render()
{
    if (!sprite)
        return;
    DrawSprite(nullptr);
    DrawHighlights(true);
}

void PUZZLE_PIECES::Render(float x, float y)
{
    if (!sprite)
        return;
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
    sprite->SetBlendMode(QAL::JENUM::BLEND_ADD_COLOR);
    sprite->SetColor(static_cast<int>(Argb(0.4f * v, 1.0f, 1.0f, 1.0f)));
    sprite->Render(0);
    sprite->SetColor(static_cast<int>(0xFFFFFFFFu));
    sprite->SetBlendMode(QAL::JENUM::BLEND_ALPHA);
}

void PUZZLE_PIECES::DrawShadowAt(float x, float y)
{
    if (!sprite || alpha != 1.0f)
        return;
    const float offset = lift * 10.0f + 2.0f;
    const int colour = sprite->GetColor();
    sprite->SetBlendMode(QAL::JENUM::BLEND_ALPHA);
    sprite->SetColor(static_cast<int>(Argb((1.0f - lift) * 0.4f + 0.4f, 0.0f, 0.0f, 0.0f)));
    sprite->Render(x + offset, y + offset);
    sprite->SetColor(colour);
}

void PUZZLE_PIECES::RenderShadow()
{
    if (sprite)
        DrawShadowAt(sprite->pos.x, sprite->pos.y);
}

void PUZZLE_PIECES::RenderShadow(float x, float y)
{
    DrawShadowAt(x, y);
}

} // namespace GAME
