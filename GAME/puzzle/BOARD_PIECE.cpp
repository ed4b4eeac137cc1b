#include "GAME/puzzle/BOARD_PIECE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace GAME {

namespace {

constexpr float kRightAngle = 1.570796f;
constexpr float kFullTurn = 6.28319f;

std::unique_ptr<QAL::QALCUTVECTOR> CopyOf(const QAL::QALCUTVECTOR* from)
{
    if (from == nullptr)
        return nullptr;
    auto to = std::make_unique<QAL::QALCUTVECTOR>();
    // Added at the head: walk backwards to keep the order.
    std::vector<const QAL::QALCUTVECTOR::NODE*> nodes;
    for (const QAL::QALCUTVECTOR::NODE* n = from->head; n != nullptr; n = n->next)
        nodes.push_back(n);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        to->Add((*it)->index, (*it)->x, (*it)->y);
    return to;
}

} // namespace

BOARD_PIECE::BOARD_PIECE(const BOARD_PIECE& other)
{
    *this = other;
}

BOARD_PIECE& BOARD_PIECE::operator=(const BOARD_PIECE& other)
{
    if (this == &other)
        return *this;
    row = other.row;
    column = other.column;
    cellW = other.cellW;
    cellH = other.cellH;
    rotation = other.rotation;
    group = other.group;
    selected = other.selected;
    border = other.border;
    hover = other.hover;
    inPocket = other.inPocket;
    lift = other.lift;
    liftDir = other.liftDir;
    turn = other.turn;
    outline = CopyOf(other.outline.get());
    glow = other.glow;
    alpha = other.alpha;
    pivotX = other.pivotX;
    pivotY = other.pivotY;
    turnStartX = other.turnStartX;
    turnStartY = other.turnStartY;
    speedX = other.speedX;
    speedY = other.speedY;
    locked = other.locked;
    destX = other.destX;
    destY = other.destY;
    pos = other.pos;
    angle = other.angle;
    return *this;
}

void BOARD_PIECE::SetPoints(QAL::QALCUTVECTOR* points)
{
    outline.reset(points);
}

void BOARD_PIECE::Start(const PIECE_OPT& opt, float f)
{
    pos = {static_cast<float>(opt.startX), static_cast<float>(opt.startY)};
    destX = opt.scatterX;
    destY = opt.scatterY;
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
    angle = static_cast<float>(rotation) * 1.570796325f;
    TurnOutline(angle);
}

void BOARD_PIECE::TurnOutline(float a)
{
    if (!outline)
        return;
    const float c = std::cos(a);
    const float s = std::sin(a);
    for (QAL::QALCUTVECTOR::NODE* n = outline->head; n != nullptr; n = n->next) {
        const float x = n->x;
        n->x = x * c - n->y * s;
        n->y = x * s + n->y * c;
    }
}

void BOARD_PIECE::TurnOutlineQuarter()
{
    if (!outline)
        return;
    for (QAL::QALCUTVECTOR::NODE* n = outline->head; n != nullptr; n = n->next) {
        const float x = n->x;
        n->x = -n->y;
        n->y = x;
    }
}

bool BOARD_PIECE::Update(bool borderOnly, float dt)
{
    const float alphaBefore = alpha;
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
    const bool flying = speedX != 0 || speedY != 0;
    Fly(pos.x, destX, speedX, dt);
    Fly(pos.y, destY, speedY, dt);
    const bool fading = !border && group == 0 && alpha != (borderOnly ? 0.0f : 1.0f);
    return flying || liftDir != 0 || turn > 0.0f || fading || alpha != alphaBefore;
}

// Close enough counts as there: a piece may rest up to 5 pixels short.
void BOARD_PIECE::Fly(float& at, int dest, int& speed, float dt)
{
    if (std::abs(dest - static_cast<int>(at)) < 6) {
        speed = 0;
        return;
    }
    at += dt * static_cast<float>(speed);
    const float target = static_cast<float>(dest);
    if ((speed > 0 && at > target) || (speed < 0 && at < target)) {
        at = target;
        speed = 0;
    }
}

void BOARD_PIECE::Move(float dx, float dy)
{
    pos.x += dx;
    pos.y += dy;
    destX += static_cast<int>(dx);
    destY += static_cast<int>(dy);
    pivotX += dx;
    pivotY += dy;
    turnStartX += dx;
    turnStartY += dy;
}

void BOARD_PIECE::ChangeRot(float x, float y)
{
    if (locked)
        return;
    turn = 0.001f;
    pivotX = x;
    pivotY = y;
    turnStartX = pos.x;
    turnStartY = pos.y;
    TurnOutlineQuarter();
}

void BOARD_PIECE::Rotation()
{
    const float a = turn * QUARTER;
    if (a < kRightAngle) {
        const float c = std::cos(a);
        const float s = std::sin(a);
        const float vx = turnStartX - pivotX;
        const float vy = turnStartY - pivotY;
        angle = a + static_cast<float>(rotation) * QUARTER;
        pos = {pivotX + vx * c - vy * s, pivotY + vx * s + vy * c};
    } else {
        rotation = (rotation + 1) % 4;
        angle = static_cast<float>(rotation) * QUARTER;
        if (angle >= kFullTurn)
            angle = 0.0f;
        pos = {pivotX - (turnStartY - pivotY), pivotY + (turnStartX - pivotX)};
        turn = 0.0f;
    }
    destX = static_cast<int>(pos.x);
    destY = static_cast<int>(pos.y);
}

void BOARD_PIECE::RotationPoint()
{
    for (int i = 0; i < rotation; ++i)
        TurnOutlineQuarter();
}

void BOARD_PIECE::SetDestPoint(JST::iPOINT p)
{
    destX = p.x;
    destY = p.y;
    speedX = static_cast<int>(static_cast<float>(p.x) - pos.x);
    speedY = static_cast<int>(static_cast<float>(p.y) - pos.y);
}

// Whole pixels, as the sprite keeps them.
void BOARD_PIECE::SetPos(int x, int y)
{
    pos = {static_cast<float>(x), static_cast<float>(y)};
    destX = x;
    destY = y;
    speedX = speedY = 0;
}

bool BOARD_PIECE::PieceInFrame(int x0, int y0, int x1, int y1) const
{
    const auto between = [](float v, int a, int b) {
        return v > static_cast<float>(std::min(a, b)) && v < static_cast<float>(std::max(a, b));
    };
    return alpha == 1.0f && between(pos.x, x0, x1) && between(pos.y, y0, y1);
}

} // namespace GAME
