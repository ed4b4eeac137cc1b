#include "GAME/puzzle/PUZZLE_BOARD.h"

#include "GAME/puzzle/BOARD_JOINS.h"
#include "ST/core/ST_RANDOM.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <cstdlib>
#include <map>
#include <utility>

namespace GAME {

namespace {

constexpr float kPush = 1000.0f;  // pixels per second back onto the table

} // namespace

void PUZZLE_BOARD::SetClip(int width, int height)
{
    left = 50;
    top = 50;
    right = width - 50;
    bottom = height - 50;
}

void PUZZLE_BOARD::Refit(int width, int height)
{
    const float oldLeft = static_cast<float>(left), oldTop = static_cast<float>(top);
    const float oldW = static_cast<float>(right - left), oldH = static_cast<float>(bottom - top);
    SetClip(width, height);
    if (oldW <= 0.0f || oldH <= 0.0f)
        return;
    const float sx = static_cast<float>(right - left) / oldW;
    const float sy = static_cast<float>(bottom - top) / oldH;
    // How far a point of the old area moves to its place in the new one.
    auto shift = [&](JST::fPOINT at) {
        return JST::fPOINT{static_cast<float>(left) + (at.x - oldLeft) * sx - at.x,
                           static_cast<float>(top) + (at.y - oldTop) * sy - at.y};
    };
    std::map<int, std::pair<JST::fPOINT, int>> middles;  // group: sum of centres, count
    for (BOARD_PIECE* p : pieces) {
        if (p->inPocket != 0)
            continue;
        if (p->group == 0) {
            const JST::fPOINT d = shift(p->GetPos());
            p->Move(d.x, d.y);
            continue;
        }
        auto& [sum, n] = middles[p->group];
        sum.x += p->GetPos().x;
        sum.y += p->GetPos().y;
        ++n;
    }
    for (const auto& [group, middle] : middles) {
        const float n = static_cast<float>(middle.second);
        const JST::fPOINT d = shift({middle.first.x / n, middle.first.y / n});
        MoveStr(group, d.x, d.y, true);
    }
}

void PUZZLE_BOARD::Lay(const CUT_LAYOUT& layout)
{
    Clear();
    columns = layout.columns;
    rows = layout.rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto piece = std::make_unique<BOARD_PIECE>();
            auto* outline = new QAL::QALCUTVECTOR;
            const JST::iPOINT* points = layout.Outline(c, r);
            for (int i = 0; i < CUT_LAYOUT::OUTLINE_POINTS; ++i)
                outline->Add(i, static_cast<float>(points[i].x), static_cast<float>(points[i].y));
            piece->SetPoints(outline);
            PIECE_OPT opt;
            opt.column = c;
            opt.row = r;
            opt.cellW = layout.cellW;
            opt.cellH = layout.cellH;
            opt.border = layout.Border(c, r);
            const JST::iPOINT home = layout.CellCentre(c, r);
            opt.startX = opt.scatterX = home.x;
            opt.startY = opt.scatterY = home.y;
            piece->Start(opt, 0.0f);
            Add(std::move(piece));
        }
    }
    ResetRegistr(false);
    CompleteVectorBorder();
}

void PUZZLE_BOARD::Scatter(QAL::ST_RANDOM& random, bool turns, JST::iPOINT screen)
{
    const int cx = screen.x / 2, cy = screen.y / 2;
    const float radius = static_cast<float>(std::max(cx, cy) + 200);
    for (BOARD_PIECE* p : pieces) {
        PIECE_OPT opt;
        opt.column = p->column;
        opt.row = p->row;
        opt.cellW = p->cellW;
        opt.cellH = p->cellH;
        opt.border = p->border;
        opt.rotation = turns ? random.GetRandomI(0, 3, 0) : 0;
        const int x0 = left + opt.cellW / 2;
        const int y0 = top + opt.cellH / 2;
        opt.scatterX = random.GetRandomI(x0, std::max(x0, right - opt.cellW / 2), 0);
        opt.scatterY = random.GetRandomI(y0, std::max(y0, bottom - opt.cellH / 2), 0);
        const float a = random.GetRandomF(0.0f, 6.2831855f, 0);
        opt.startX = cx + static_cast<int>(std::cos(a) * radius);
        opt.startY = cy + static_cast<int>(std::sin(a) * radius);
        p->Start(opt, random.GetRandomF(0.5f, 0.8f, 0));
    }
}

void PUZZLE_BOARD::ResetRegistr(bool loaded)
{
    joinsMissing = columns * rows;
    borderParts = 2 * (columns + rows - 2);
    frameSize = 0;
    partSize1 = partSize2 = partSum = 0;
    speedSum = 0;
    quickJoins = 0;
    pocketUsed = false;
    sortUsed = false;
    if (loaded) {
        RecountLoaded();
        return;
    }
    timeSinceJoin = 0.0f;
    joinsMade = 0;
    score = 0;
    playTime = 0.0f;
    hintsUsed = 0;
}

void PUZZLE_BOARD::RunClock(float dt)
{
    playTime += dt;
    timeSinceJoin += dt;
}

BOARD_TOOLS::HINT PUZZLE_BOARD::Hint(QAL::ST_RANDOM& random, bool pocketOpen)
{
    return BOARD_TOOLS(*this).Hint(random, pocketOpen);
}

void PUZZLE_BOARD::Sort(QAL::ST_RANDOM& random, JST::iPOINT centre)
{
    BOARD_TOOLS(*this).Sort(random, centre);
}

bool PUZZLE_BOARD::IsHinted(const BOARD_PIECE& p) const
{
    return helpActive &&
           ((p.row == hint1Row && p.column == hint1Col) || (p.row == hint2Row && p.column == hint2Col));
}

// A loaded puzzle already has its groups: the border count and the frame
// follow from them, and every group goes under the loose pieces.
void PUZZLE_BOARD::RecountLoaded()
{
    const int n = static_cast<int>(pieces.size());
    for (int i = 0; i < n; ++i) {
        BOARD_PIECE* p = pieces[i];
        if (p->group == 0)
            continue;
        if (i != 0 && p->group == pieces[0]->group && p->border)
            --borderParts;
        SwapStrUp(p->group, true);
        if (i == n - 1 && borderParts <= 1)
            frameSize = GroupSize(pieces[0]->group);
    }
    joinsMissing -= joinsMade;
    if (borderParts <= 1 && !pieces.empty()) {
        SwapStrUp(pieces[0]->group, false);
        waveIndex = -2;
    }
}

void PUZZLE_BOARD::CompleteVectorBorder()
{
    borderRing.clear();
    if (pieces.size() != static_cast<size_t>(columns) * rows)
        return;
    const auto at = [this](int c, int r) { return pieces[static_cast<size_t>(r) * columns + c]; };
    for (int c = 0; c <= columns - 2; ++c)
        borderRing.push_back(at(c, 0));
    for (int r = 0; r <= rows - 2; ++r)
        borderRing.push_back(at(columns - 1, r));
    for (int c = columns - 1; c >= 1; --c)
        borderRing.push_back(at(c, rows - 1));
    for (int r = rows - 1; r >= 1; --r)
        borderRing.push_back(at(0, r));
}

std::vector<BOARD_EVENT> PUZZLE_BOARD::TakeEvents()
{
    return std::exchange(events, {});
}

int PUZZLE_BOARD::FrameGroup() const
{
    if (!FrameComplete() || pieces.empty() || pieces[0]->group == 0)
        return -1;
    return pieces[0]->group;
}

bool PUZZLE_BOARD::IsFrameMember(const BOARD_PIECE& p) const
{
    return p.group != 0 && p.group == FrameGroup();
}

int PUZZLE_BOARD::GroupSize(int group) const
{
    if (group == 0)
        return 0;
    return static_cast<int>(
        std::count_if(pieces.begin(), pieces.end(), [group](const BOARD_PIECE* p) { return p->group == group; }));
}

int PUZZLE_BOARD::Parts() const
{
    std::set<int> groups;
    int loose = 0;
    for (const BOARD_PIECE* p : pieces) {
        if (p->group == 0)
            ++loose;
        else
            groups.insert(p->group);
    }
    return loose + static_cast<int>(groups.size());
}

void PUZZLE_BOARD::SetNewStrTo(int oldGroup, int newGroup)
{
    for (BOARD_PIECE* p : pieces)
        if (p->group == oldGroup)
            p->group = newGroup;
}

// The finished frame stays put, except when the frame itself is moved home.
void PUZZLE_BOARD::MoveStr(int group, float dx, float dy, bool evenFrame)
{
    if (group == 0)
        return;
    for (BOARD_PIECE* p : pieces)
        if (p->group == group && (evenFrame || !IsFrameMember(*p)))
            p->Move(dx, dy);
}

// False if moving a loose selected piece along this axis would push its
// centre further out of the play area less half a cell.
bool PUZZLE_BOARD::StaysInPlayArea(const BOARD_PIECE& p, float dx, float dy, bool xAxis) const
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

void PUZZLE_BOARD::MoveVstr(float dx, float dy)
{
    for (BOARD_PIECE* p : pieces) {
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

void PUZZLE_BOARD::PieceMove(int index, float dx, float dy)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return;
    BOARD_PIECE* p = order[index];
    if (p->selected)
        MoveVstr(dx, dy);
    else if (p->group != 0)
        MoveStr(p->group, dx, dy);
    else
        p->Move(dx, dy);
}

void PUZZLE_BOARD::PieceMoveRot(int place, float dx, float dy)
{
    if (place >= 0 && place < static_cast<int>(pieces.size()))
        pieces[place]->Move(dx, dy);
}

void PUZZLE_BOARD::RotStr(int group, float x, float y)
{
    if (group == 0)
        return;
    for (BOARD_PIECE* p : pieces)
        if (p->group == group && !p->IsTurning())
            p->ChangeRot(x, y);
}

// Members to the front or the back of the drawing order, in their order.
void PUZZLE_BOARD::ReorderGroup(int group, bool toFront)
{
    const auto member = [group](const BOARD_PIECE* p) { return p->group == group; };
    if (toFront)
        std::stable_partition(order.begin(), order.end(), member);
    else
        std::stable_partition(order.begin(), order.end(), [&](const BOARD_PIECE* p) { return !member(p); });
}

void PUZZLE_BOARD::SwapStrDown(int group, int, bool lift)
{
    if (group == 0)
        return;
    ReorderGroup(group, true);
    for (BOARD_PIECE* p : order) {
        if (p->group != group)
            continue;
        if (lift)
            p->liftDir = 1;
        else
            p->lift = 0.0f;
    }
}

void PUZZLE_BOARD::SwapStrUp(int group, bool lower)
{
    if (group == 0)
        return;
    ReorderGroup(group, false);
    const int frame = FrameGroup();
    if (frame != -1 && joinsMissing > 1 && group != frame)
        ReorderGroup(frame, false);  // the frame stays the very bottom layer
    if (lower)
        for (BOARD_PIECE* p : order)
            if (p->group == group)
                p->liftDir = -1;
}

int PUZZLE_BOARD::SwapDown(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return index + 1;
    BOARD_PIECE* p = order[index];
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

void PUZZLE_BOARD::SwapVstr()
{
    std::stable_partition(order.begin(), order.end(), [](const BOARD_PIECE* p) { return p->selected; });
    for (BOARD_PIECE* p : order)
        if (p->selected)
            p->liftDir = 1;
}

int PUZZLE_BOARD::VidelStr(int index)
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

void PUZZLE_BOARD::GlowNstr(int group)
{
    if (group == 0)
        return;
    for (BOARD_PIECE* p : pieces)
        if (p->group == group)
            p->hover = true;
}

void PUZZLE_BOARD::ChangeShadow(int direction, int group, bool set)
{
    for (BOARD_PIECE* p : pieces) {
        if (p->group != group)
            continue;
        p->liftDir = direction >= 0 ? 1 : -1;
        if (set)
            p->lift = direction == 1 ? 1.0f : 0.0f;
    }
}

void PUZZLE_BOARD::ChangeShadowVstr(int direction)
{
    for (BOARD_PIECE* p : pieces)
        if (p->selected)
            p->liftDir = direction >= 0 ? 1 : -1;
}

void PUZZLE_BOARD::ResetAllocation()
{
    for (BOARD_PIECE* p : pieces)
        p->selected = false;
}

void PUZZLE_BOARD::HelpOff()
{
    helpActive = false;
    for (BOARD_PIECE* p : pieces)
        p->glow = false;
}

bool PUZZLE_BOARD::Upkeep(float dt, const JST::iPOINT* pocket)
{
    bool moving = false;
    for (BOARD_PIECE* p : pieces) {
        moving |= p->Update(borderOnly, dt);
        p->hover = false;
        moving |= KeepOnTable(*p, dt, pocket);
    }
    if (droppedGroup != -1) {
        const bool landed = std::any_of(pieces.begin(), pieces.end(), [this](const BOARD_PIECE* p) {
            return p->group == droppedGroup && p->lift == 0.0f;
        });
        if (landed) {
            SwapStrUp(droppedGroup, false);
            droppedGroup = -1;
        }
        moving = true;
    }
    return moving;
}

// A piece left beyond the edge of the table, or of the pocket, drifts back.
// Never one in the hand or still landing: a piece taken up while the pocket
// is open belongs to its layer, and pushed it would slide from under the
// pointer towards the pocket's corner, and off the screen.
bool PUZZLE_BOARD::KeepOnTable(BOARD_PIECE& p, float dt, const JST::iPOINT* pocket)
{
    if (p.lift != 0.0f || p.speedX != 0 || p.speedY != 0)
        return false;
    const JST::fPOINT at = p.GetPos();
    // Which way first, then how far: a frame of no time still sees the need.
    const float step = kPush;
    float dx = 0.0f, dy = 0.0f;
    if (p.inPocket != 0) {
        if (pocket == nullptr)
            return false;
        if (at.x > static_cast<float>(pocket->x) - static_cast<float>(p.cellW) / 1.2f)
            dx = -step;
        if (at.y > static_cast<float>(pocket->y) - static_cast<float>(p.cellH) / 1.2f)
            dy = -step;
    } else {
        const float margin = static_cast<float>(p.cellW / 2);
        if (at.x < static_cast<float>(left) + margin)
            dx = step;
        else if (at.x > static_cast<float>(right) - margin)
            dx = -step;
        if (at.y < static_cast<float>(top) + margin)
            dy = step;
        else if (at.y > static_cast<float>(bottom) - margin)
            dy = -step;
    }
    if (dx == 0.0f && dy == 0.0f)
        return false;
    p.Move(dx * dt, dy * dt);
    return true;
}

// Puts a right next to b at the spacing of a's rotation, on the side where
// it already roughly lies.
void PUZZLE_BOARD::MoveNextTo(BOARD_PIECE& a, const BOARD_PIECE& b)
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

// Despite the rounding of turns and flights: each piece is pulled next to
// its upper and left neighbour of the same group and pulls its right and
// lower one.
void PUZZLE_BOARD::Debug()
{
    if (pieces.size() != static_cast<size_t>(columns) * rows)
        return;
    const auto at = [this](int c, int r) { return pieces[static_cast<size_t>(r) * columns + c]; };
    for (BOARD_PIECE* p : pieces) {
        if (p->group == 0 || p->IsTurning())
            continue;
        const auto same = [p](const BOARD_PIECE* n) { return n->group == p->group; };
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

bool PUZZLE_BOARD::RadiusTest(int a, int b) const
{
    return BOARD_JOINS::RadiusTest(*this, a, b);
}

int PUZZLE_BOARD::TestTwo(int a, int b) const
{
    return BOARD_JOINS::TestTwo(*this, a, b);
}

bool PUZZLE_BOARD::GlueTest(int a, int b) const
{
    return BOARD_JOINS::GlueTest(*this, a, b);
}

void PUZZLE_BOARD::GlueTwo(int a, int b)
{
    BOARD_JOINS(*this).GlueTwo(a, b);
}

void PUZZLE_BOARD::Campai(int a, int b)
{
    BOARD_JOINS(*this).Campai(a, b);
}

bool PUZZLE_BOARD::Banzai(int index)
{
    return BOARD_JOINS(*this).Banzai(index);
}

void PUZZLE_BOARD::GlueNstr(int index)
{
    BOARD_JOINS(*this).GlueNstr(index);
}

int PUZZLE_BOARD::CalculateRegistr(int a, int b)
{
    return BOARD_JOINS(*this).CalculateRegistr(a, b);
}

void PUZZLE_BOARD::CheckRegistr(int group1, int group2, bool flag)
{
    BOARD_JOINS(*this).CheckRegistr(group1, group2, flag);
}

bool PUZZLE_BOARD::TestFastCollector(int index, JST::iPOINT corner)
{
    return BOARD_JOINS(*this).TestFastCollector(index, corner);
}

void PUZZLE_BOARD::DisablePieces(int index)
{
    BOARD_JOINS(*this).DisablePieces(index);
}

} // namespace GAME
