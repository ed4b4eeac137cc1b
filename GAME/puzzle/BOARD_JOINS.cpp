#include "GAME/puzzle/BOARD_JOINS.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "ST/core/Trace.h"

namespace GAME {

namespace {

int Distance(const BOARD_PIECE& a, const BOARD_PIECE& b)
{
    const double dx = a.GetPosX() - b.GetPosX();
    const double dy = a.GetPosY() - b.GetPosY();
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// Whether b is a's grid neighbour on the screen side s (0 above, 1 right,
// 2 below, 3 left) once a is turned r quarter turns clockwise: the side
// maps back to the grid direction (s - r) mod 4.
bool NeighbourOnSide(const BOARD_PIECE& a, const BOARD_PIECE& b, int side)
{
    switch ((side - a.rotation % 4 + 4) % 4) {
    case 0: return a.row == b.row + 1;
    case 1: return b.column == a.column + 1;
    case 2: return b.row == a.row + 1;
    default: return a.column == b.column + 1;
    }
}

// A score or a sum never wraps: it stops at the most an int holds.
int AddCapped(int total, int64_t more)
{
    const int64_t sum = static_cast<int64_t>(total) + more;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

} // namespace

bool BOARD_JOINS::Valid(int index) const
{
    return index >= 0 && index < static_cast<int>(b.order.size());
}

bool BOARD_JOINS::RadiusTest(const PUZZLE_BOARD& b, int a, int n)
{
    const BOARD_PIECE& pa = *b.order[a];
    const BOARD_PIECE& pb = *b.order[n];
    const int d = Distance(pa, pb);
    return std::abs(d - pb.cellH) <= REACH || std::abs(d - pb.cellW) <= REACH;
}

int BOARD_JOINS::TestTwo(const PUZZLE_BOARD& b, int a, int n)
{
    const BOARD_PIECE& pa = *b.order[a];
    const BOARD_PIECE& pb = *b.order[n];
    if (pa.rotation != pb.rotation || (pa.group != 0 && pa.group == pb.group) || pa.alpha != 1.0f ||
        pb.alpha != 1.0f)
        return 0;
    if (pa.row == pb.row && std::abs(pa.column - pb.column) == 1)
        return 1;
    if (pa.column == pb.column && std::abs(pa.row - pb.row) == 1)
        return 2;
    return 0;
}

bool BOARD_JOINS::GlueTest(const PUZZLE_BOARD& b, int a, int n)
{
    const BOARD_PIECE& pa = *b.order[a];
    const BOARD_PIECE& pb = *b.order[n];
    const int ax = pa.GetPosX(), ay = pa.GetPosY();
    const int bx = pb.GetPosX(), by = pb.GetPosY();
    const bool alignedX = std::abs(ax - bx) <= REACH;
    const bool alignedY = std::abs(ay - by) <= REACH;
    return (by < ay && alignedX && NeighbourOnSide(pa, pb, 0)) ||
           (ax < bx && alignedY && NeighbourOnSide(pa, pb, 1)) ||
           (ay < by && alignedX && NeighbourOnSide(pa, pb, 2)) ||
           (bx < ax && alignedY && NeighbourOnSide(pa, pb, 3));
}

void BOARD_JOINS::GlueTwo(int a, int n)
{
    if (!RadiusTest(b, a, n))
        return;
    const BOARD_PIECE& pa = *b.order[a];
    const BOARD_PIECE& pb = *b.order[n];
    const bool upright = pa.rotation % 2 == 0;
    const int horizontal = upright ? pa.cellW : pa.cellH;
    const int vertical = upright ? pa.cellH : pa.cellW;
    const int ax = pa.GetPosX(), ay = pa.GetPosY();
    const int bx = pb.GetPosX(), by = pb.GetPosY();
    if (std::abs(ax - bx) <= REACH)
        b.PieceMove(a, static_cast<float>(bx - ax), static_cast<float>(by - ay + (by < ay ? vertical : -vertical)));
    else if (std::abs(ay - by) <= REACH)
        b.PieceMove(a, static_cast<float>(bx - ax + (bx < ax ? horizontal : -horizontal)),
                    static_cast<float>(by - ay));
}

void BOARD_JOINS::Campai(int a, int n)
{
    BOARD_PIECE* pa = b.order[a];
    BOARD_PIECE* pb = b.order[n];
    if (b.holdTime < 2.0f)
        ++b.quickJoins;
    const int points = CalculateRegistr(a, n);
    pa->inPocket = 0;
    pb->inPocket = 0;
    const JST::fPOINT p = pa->GetPos();
    const JST::fPOINT q = pb->GetPos();
    BOARD_EVENT join;
    join.kind = BOARD_EVENT::JOINED;
    join.points = points;
    join.x = static_cast<int>((p.x + q.x) / 2.0f);
    join.y = static_cast<int>((p.y + q.y) / 2.0f);
    join.radius = static_cast<int>(static_cast<float>(pa->cellW) / 1.5f);
    b.events.push_back(join);
    const int g = ++b.groupCounter;
    const int groupA = pa->group;
    const int groupB = pb->group;
    for (BOARD_PIECE* piece : b.pieces)
        if (piece == pa || piece == pb || (groupA != 0 && piece->group == groupA) ||
            (groupB != 0 && piece->group == groupB))
            piece->group = g;
    pa->lift = 0.0f;
    b.SwapStrDown(g, 0, true);
    b.ChangeShadow(1, g, true);
    b.ChangeShadow(-1, g, false);
    b.droppedGroup = g;
    b.glowGroup = g;
    b.glowTimer = 0.0f;
    b.HelpOff();
}

// Indices shift as joined groups come to the front, so the moving piece is
// found again after every join.
bool BOARD_JOINS::Banzai(int index)
{
    if (!Valid(index))
        return false;
    BOARD_PIECE* moving = b.order[index];
    bool joined = false;
    for (int n = static_cast<int>(b.order.size()) - 1; n >= 0; --n) {
        const int a = b.IndexOf(moving);
        if (n == a || !RadiusTest(b, a, n))
            continue;
        QAL::Trace("Radius ok");
        if (TestTwo(b, a, n) == 0)
            continue;
        QAL::Trace("Test complete");
        if (!GlueTest(b, a, n))
            continue;
        GlueTwo(a, n);
        BOARD_PIECE* other = b.order[n];
        Campai(a, b.IndexOf(other));
        joined = true;
    }
    if (!joined)
        QAL::Trace("BANZAI NO NO NO ");
    return joined;
}

// Every member tries its neighbours until nothing more joins; members that
// join on the way count too.
void BOARD_JOINS::GlueNstr(int index)
{
    if (!Valid(index))
        return;
    const BOARD_PIECE* dropped = b.order[index];
    bool joined = true;
    while (joined) {
        joined = false;
        std::vector<BOARD_PIECE*> members;
        for (BOARD_PIECE* p : b.order)
            if (p == dropped || (dropped->group != 0 && p->group == dropped->group))
                members.push_back(p);
        for (BOARD_PIECE* p : members)
            while (Banzai(b.IndexOf(p)))
                joined = true;
    }
}

void BOARD_JOINS::CheckRegistr(int group1, int group2, bool flag)
{
    b.partSize1 = b.GroupSize(group1);
    b.partSize2 = b.GroupSize(group2);
    const auto hasBorder = [this](int group) {
        return group != 0 && std::any_of(b.pieces.begin(), b.pieces.end(), [group](const BOARD_PIECE* p) {
                   return p->group == group && p->border;
               });
    };
    const bool border1 = hasBorder(group1);
    const bool border2 = hasBorder(group2);
    if ((!flag && border1 && border2) || (flag && (border1 || border2)))
        --b.borderParts;
}

void BOARD_JOINS::BookSizes(const BOARD_PIECE& p, const BOARD_PIECE& q)
{
    if (p.group == 0 && q.group == 0) {
        b.partSize1 = b.partSize2 = 1;
        if (p.border && q.border)
            --b.borderParts;
    } else if (p.group != 0 && q.group != 0) {
        CheckRegistr(p.group, q.group, false);
    } else if (p.group != 0) {
        CheckRegistr(p.group, 0, q.border);
        b.partSize2 = 1;
    } else {
        CheckRegistr(0, q.group, p.border);
        b.partSize1 = 1;
    }
    b.partSum = b.partSize1 + b.partSize2;
}

void BOARD_JOINS::BookFrame(const BOARD_PIECE& p, const BOARD_PIECE& q)
{
    if (!b.FrameComplete())
        return;
    if (b.frameSize != 0) {
        const int frame = b.FrameGroup();
        if (frame != -1 && p.group == frame)
            b.frameSize += b.partSize2;
        if (frame != -1 && q.group == frame)
            b.frameSize += b.partSize1;
        return;
    }
    // This join closed the frame.
    b.borderOnly = false;
    b.borderButtonUp = true;
    b.frameSize = b.partSum;
    if (b.joinsMissing > 1 && b.waveIndex == -1) {
        b.waveIndex = 0;
        b.waveTimer = 0.0f;
    }
}

// Silent for a second join in the same frame.
BOARD_EVENT::SOUND BOARD_JOINS::JoinSound() const
{
    if (b.timeSinceJoin <= 0.0f)
        return BOARD_EVENT::SOUND_NONE;
    if (b.partSum >= 11)
        return BOARD_EVENT::SOUND_HI;
    if (b.partSize1 == 1 || b.partSize2 == 1)
        return BOARD_EVENT::SOUND_LO;
    return BOARD_EVENT::SOUND_MI;
}

void BOARD_JOINS::BookWin()
{
    b.score = AddCapped(b.score, static_cast<int64_t>(b.columns) * b.rows);
    if (b.flashIndex == -1) {
        b.flashIndex = 0;
        b.flashTimer = 0.0f;
        BOARD_EVENT win;
        win.kind = BOARD_EVENT::WIN;
        b.events.push_back(win);
    }
}

int BOARD_JOINS::CalculateRegistr(int a, int n)
{
    const BOARD_PIECE& p = *b.order[a];
    const BOARD_PIECE& q = *b.order[n];
    --b.joinsMissing;
    BookSizes(p, q);
    BookFrame(p, q);
    ++b.joinsMade;
    BOARD_EVENT scored;
    scored.sound = JoinSound();
    // The clock steps in milliseconds: no two joins come closer in play.
    const float f = b.timeSinceJoin > 0.0f ? 2.0f / std::max(b.timeSinceJoin, 0.001f) : 2.0f;
    b.speedSum = AddCapped(b.speedSum, static_cast<int64_t>(f));
    const float raw = f * static_cast<float>(std::max(b.partSum, 0)) + 12.0f;
    const int points = raw < 2147483520.0f ? static_cast<int>(raw) : std::numeric_limits<int32_t>::max();
    b.score = AddCapped(b.score, points);
    scored.points = points;
    b.events.push_back(scored);
    if (b.joinsMissing <= 1)
        BookWin();
    b.timeSinceJoin = 0.0f;
    return points;
}

bool BOARD_JOINS::TestFastCollector(int index, JST::iPOINT corner)
{
    if (!Valid(index) || b.pieces.empty())
        return false;
    const BOARD_PIECE& p = *b.order[index];
    if (p.rotation != 0)
        return false;
    const int homeX = corner.x + p.column * b.pieces[0]->cellW;
    const int homeY = corner.y + p.row * b.pieces[0]->cellH;
    const double dx = homeX - p.GetPosX();
    const double dy = homeY - p.GetPosY();
    const float d = static_cast<float>(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
    if (!(d < static_cast<float>(p.cellW) / 3.0f || d < static_cast<float>(p.cellH) / 3.0f))
        return false;
    b.PieceMove(index, static_cast<float>(homeX - p.GetPosX()), static_cast<float>(homeY - p.GetPosY()));
    DisablePieces(index);
    return true;
}

void BOARD_JOINS::DisablePieces(int index)
{
    if (!Valid(index))
        return;
    BOARD_PIECE* p = b.order[index];
    if (p->group == 0) {
        p->locked = true;
        return;
    }
    for (BOARD_PIECE* piece : b.pieces)
        if (piece->group == p->group)
            piece->locked = true;
}

} // namespace GAME
