// Groups and the drawing order: a group is the set of pieces sharing a
// group number; it is moved, turned, lifted and reordered member by member.
#include <algorithm>
#include <cstdlib>

#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

namespace GAME {

int PUZZLE_PIECES_SYSTEM::FrameGroup() const
{
    if (!FrameComplete() || pieces.empty() || pieces[0]->group == 0)
        return -1;
    return pieces[0]->group;
}

bool PUZZLE_PIECES_SYSTEM::IsFrameMember(const PUZZLE_PIECES& p) const
{
    return p.group != 0 && p.group == FrameGroup();
}

int PUZZLE_PIECES_SYSTEM::IndexOf(const PUZZLE_PIECES* piece) const
{
    const auto it = std::find(order.begin(), order.end(), piece);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

int PUZZLE_PIECES_SYSTEM::GroupSize(int group) const
{
    if (group == 0)
        return 0;
    return static_cast<int>(
        std::count_if(pieces.begin(), pieces.end(), [group](const PUZZLE_PIECES* p) { return p->group == group; }));
}

void PUZZLE_PIECES_SYSTEM::SetNewStrTo(int oldGroup, int newGroup)
{
    for (PUZZLE_PIECES* p : pieces)
        if (p->group == oldGroup)
            p->group = newGroup;
}

// The finished frame stays put, except when the frame itself is moved home.
void PUZZLE_PIECES_SYSTEM::MoveStr(int group, float dx, float dy, bool evenFrame)
{
    if (group == 0)
        return;
    for (PUZZLE_PIECES* p : pieces)
        if (p->group == group && (evenFrame || !IsFrameMember(*p)))
            p->Move(dx, dy);
}

// False if moving a loose selected piece along this axis would push its
// centre further out of the play area less half a cell.
bool PUZZLE_PIECES_SYSTEM::StaysInPlayArea(const PUZZLE_PIECES& p, float dx, float dy, bool xAxis) const
{
    const float margin = static_cast<float>(p.cellW / 2);
    const JST::fPOINT at = p.GetPos();
    if (xAxis) {
        const float x = at.x + dx;
        return !((dx < 0.0f && x < static_cast<float>(left) + margin) ||
                 (dx > 0.0f && x > static_cast<float>(right) - margin));
    }
    const float y = at.y + dy;
    return !((dy < 0.0f && y < static_cast<float>(top) + margin) ||
             (dy > 0.0f && y > static_cast<float>(bottom) - margin));
}

void PUZZLE_PIECES_SYSTEM::MoveVstr(float dx, float dy)
{
    for (PUZZLE_PIECES* p : pieces) {
        if (!p->selected || IsFrameMember(*p))
            continue;
        float mx = dx, my = dy;
        if (p->group == 0 && p->lift == 0.0f && !p->IsTurning()) {
            if (!StaysInPlayArea(*p, dx, dy, true))
                mx = 0.0f;
            if (!StaysInPlayArea(*p, dx, dy, false))
                my = 0.0f;
        }
        p->Move(mx, my);
    }
}

void PUZZLE_PIECES_SYSTEM::PieceMove(int index, float dx, float dy)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return;
    PUZZLE_PIECES* p = order[index];
    if (p->selected)
        MoveVstr(dx, dy);
    else if (p->group != 0)
        MoveStr(p->group, dx, dy);
    else
        p->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::PieceMoveRot(int place, float dx, float dy)
{
    if (place >= 0 && place < static_cast<int>(pieces.size()))
        pieces[place]->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::RotStr(int group, float x, float y)
{
    if (group == 0)
        return;
    for (PUZZLE_PIECES* p : pieces)
        if (p->group == group && !p->IsTurning())
            p->ChangeRot(x, y);
}

// Members to the front or the back of the drawing order, in their order.
void PUZZLE_PIECES_SYSTEM::ReorderGroup(int group, bool toFront)
{
    const auto member = [group](const PUZZLE_PIECES* p) { return p->group == group; };
    if (toFront)
        std::stable_partition(order.begin(), order.end(), member);
    else
        std::stable_partition(order.begin(), order.end(), [&](const PUZZLE_PIECES* p) { return !member(p); });
}

void PUZZLE_PIECES_SYSTEM::SwapStrDown(int group, int, bool lift)
{
    if (group == 0)
        return;
    ReorderGroup(group, true);
    for (PUZZLE_PIECES* p : order) {
        if (p->group != group)
            continue;
        if (lift)
            p->liftDir = 1;
        else
            p->lift = 0.0f;
    }
}

void PUZZLE_PIECES_SYSTEM::SwapStrUp(int group, bool lower)
{
    if (group == 0)
        return;
    ReorderGroup(group, false);
    const int frame = FrameGroup();
    if (frame != -1 && joinsMissing > 1 && group != frame)
        ReorderGroup(frame, false);  // the frame stays the very bottom layer
    if (lower)
        for (PUZZLE_PIECES* p : order)
            if (p->group == group)
                p->liftDir = -1;
}

int PUZZLE_PIECES_SYSTEM::SwapDown(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return index + 1;
    PUZZLE_PIECES* p = order[index];
    if (p->group != 0)
        return index + 1;
    order.erase(order.begin() + index);
    int at = static_cast<int>(order.size());
    while (at > 0 && order[at - 1]->group != 0)
        --at;
    order.insert(order.begin() + at, p);
    p->liftDir = -1;
    return at + 1;
}

void PUZZLE_PIECES_SYSTEM::SwapVstr()
{
    std::stable_partition(order.begin(), order.end(), [](const PUZZLE_PIECES* p) { return p->selected; });
    for (PUZZLE_PIECES* p : order)
        if (p->selected)
            p->liftDir = 1;
}

int PUZZLE_PIECES_SYSTEM::VidelStr(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return index + 1;
    const int group = order[index]->group;
    if (group == 0) {
        order[index]->selected = true;
        return index + 1;
    }
    const int n = static_cast<int>(order.size());
    int i = 0;
    while (i < n && order[i]->group != group)
        ++i;
    while (i < n && order[i]->group == group)
        order[i++]->selected = true;
    return i;
}

void PUZZLE_PIECES_SYSTEM::GlowNstr(int group)
{
    if (group == 0)
        return;
    for (PUZZLE_PIECES* p : pieces)
        if (p->group == group)
            p->hover = true;
}

void PUZZLE_PIECES_SYSTEM::ChangeShadow(int direction, int group, bool set)
{
    for (PUZZLE_PIECES* p : pieces) {
        if (p->group != group)
            continue;
        p->liftDir = direction >= 0 ? 1 : -1;
        if (set)
            p->lift = direction == 1 ? 1.0f : 0.0f;
    }
}

void PUZZLE_PIECES_SYSTEM::ChangeShadowVstr(int direction)
{
    for (PUZZLE_PIECES* p : pieces)
        if (p->selected)
            p->liftDir = direction >= 0 ? 1 : -1;
}

void PUZZLE_PIECES_SYSTEM::ResetAllocation()
{
    for (PUZZLE_PIECES* p : pieces)
        p->selected = false;
}

void PUZZLE_PIECES_SYSTEM::HelpOff()
{
    helpActive = false;
    for (PUZZLE_PIECES* p : pieces)
        p->glow = false;
}

// Puts a right next to b at the spacing of a's rotation, on the side where
// it already roughly lies.
void PUZZLE_PIECES_SYSTEM::MoveNextTo(PUZZLE_PIECES& a, const PUZZLE_PIECES& b)
{
    const bool upright = a.rotation % 2 == 0;
    const int vertical = upright ? a.cellH : a.cellW;
    const int horizontal = upright ? a.cellW : a.cellH;
    const int ax = a.GetPosX(), ay = a.GetPosY();
    const int bx = b.GetPosX(), by = b.GetPosY();
    if (static_cast<float>(std::abs(ax - bx)) < static_cast<float>(vertical) / 1.5f) {
        const int dy = by - ay + (by < ay ? vertical : -vertical);
        a.Move(static_cast<float>(bx - ax), static_cast<float>(dy));
    } else if (static_cast<float>(std::abs(ay - by)) < static_cast<float>(horizontal) / 1.5f) {
        const int dx = bx - ax + (bx < ax ? horizontal : -horizontal);
        a.Move(static_cast<float>(dx), static_cast<float>(by - ay));
    }
}

// Keeps joined pieces exactly spaced despite the rounding of turns and
// flights: each is pulled next to its upper and left neighbour and pulls
// its right and lower one.
void PUZZLE_PIECES_SYSTEM::Debug()
{
    if (pieces.size() != static_cast<size_t>(columns) * rows)
        return;
    const auto at = [this](int c, int r) { return pieces[static_cast<size_t>(r) * columns + c]; };
    for (PUZZLE_PIECES* p : pieces) {
        if (p->group == 0 || p->IsTurning())
            continue;
        const auto same = [p](const PUZZLE_PIECES* n) { return n->group == p->group; };
        if (p->row > 0 && same(at(p->column, p->row - 1)))
            MoveNextTo(*p, *at(p->column, p->row - 1));
        if (p->column > 0 && same(at(p->column - 1, p->row)))
            MoveNextTo(*p, *at(p->column - 1, p->row));
        if (p->column < columns - 1 && same(at(p->column + 1, p->row)))
            MoveNextTo(*at(p->column + 1, p->row), *p);
        if (p->row < rows - 1 && same(at(p->column, p->row + 1)))
            MoveNextTo(*at(p->column, p->row + 1), *p);
    }
}

} // namespace GAME
