// Joining dropped pieces with their grid neighbours, and what a join is
// worth: counters, sounds, points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "GAME/Effects.h"
#include "GAME/Sounds.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"

namespace GAME {

namespace {

constexpr int kReach = 9;  // pixels of slack in a join

int Distance(const PUZZLE_PIECES& a, const PUZZLE_PIECES& b)
{
    const double dx = a.GetPosX() - b.GetPosX();
    const double dy = a.GetPosY() - b.GetPosY();
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// Whether b is a's grid neighbour on the screen side s (0 above, 1 right,
// 2 below, 3 left) once a is turned r quarter turns clockwise: the side
// maps back to the grid direction (s - r) mod 4.
bool NeighbourOnSide(const PUZZLE_PIECES& a, const PUZZLE_PIECES& b, int side)
{
    switch ((side - a.rotation % 4 + 4) % 4) {
    case 0: return a.row == b.row + 1;
    case 1: return b.column == a.column + 1;
    case 2: return b.row == a.row + 1;
    default: return a.column == b.column + 1;
    }
}

} // namespace

bool PUZZLE_PIECES_SYSTEM::RadiusTest(int a, int b) const
{
    const PUZZLE_PIECES& pa = *order[a];
    const PUZZLE_PIECES& pb = *order[b];
    const int d = Distance(pa, pb);
    return std::abs(d - pb.cellH) <= kReach || std::abs(d - pb.cellW) <= kReach;
}

int PUZZLE_PIECES_SYSTEM::TestTwo(int a, int b) const
{
    const PUZZLE_PIECES& pa = *order[a];
    const PUZZLE_PIECES& pb = *order[b];
    if (pa.rotation != pb.rotation || (pa.group != 0 && pa.group == pb.group) || pa.alpha != 1.0f ||
        pb.alpha != 1.0f)
        return 0;
    if (pa.row == pb.row && std::abs(pa.column - pb.column) == 1)
        return 1;
    if (pa.column == pb.column && std::abs(pa.row - pb.row) == 1)
        return 2;
    return 0;
}

bool PUZZLE_PIECES_SYSTEM::GlueTest(int a, int b) const
{
    const PUZZLE_PIECES& pa = *order[a];
    const PUZZLE_PIECES& pb = *order[b];
    const int ax = pa.GetPosX(), ay = pa.GetPosY();
    const int bx = pb.GetPosX(), by = pb.GetPosY();
    const bool alignedX = std::abs(ax - bx) <= kReach;
    const bool alignedY = std::abs(ay - by) <= kReach;
    return (by < ay && alignedX && NeighbourOnSide(pa, pb, 0)) ||
           (ax < bx && alignedY && NeighbourOnSide(pa, pb, 1)) ||
           (ay < by && alignedX && NeighbourOnSide(pa, pb, 2)) ||
           (bx < ax && alignedY && NeighbourOnSide(pa, pb, 3));
}

void PUZZLE_PIECES_SYSTEM::GlueTwo(int a, int b)
{
    if (!RadiusTest(a, b))
        return;
    const PUZZLE_PIECES& pa = *order[a];
    const PUZZLE_PIECES& pb = *order[b];
    const bool upright = pa.rotation % 2 == 0;
    const int horizontal = upright ? pa.cellW : pa.cellH;
    const int vertical = upright ? pa.cellH : pa.cellW;
    const int ax = pa.GetPosX(), ay = pa.GetPosY();
    const int bx = pb.GetPosX(), by = pb.GetPosY();
    if (std::abs(ax - bx) <= kReach)
        PieceMove(a, static_cast<float>(bx - ax), static_cast<float>(by - ay + (by < ay ? vertical : -vertical)));
    else if (std::abs(ay - by) <= kReach)
        PieceMove(a, static_cast<float>(bx - ax + (bx < ax ? horizontal : -horizontal)), static_cast<float>(by - ay));
}

void PUZZLE_PIECES_SYSTEM::Campai(int a, int b)
{
    PUZZLE_PIECES* pa = order[a];
    PUZZLE_PIECES* pb = order[b];
    if (holdTime < 2.0f)
        ++quickJoins;
    const int points = CalculateRegistr(a, b);
    pa->inPocket = 0;
    pb->inPocket = 0;
    const JST::fPOINT p = pa->GetPos();
    const JST::fPOINT q = pb->GetPos();
    if (partGlue != nullptr)
        partGlue->zoneRadius = static_cast<int>(static_cast<float>(pa->cellW) / 1.5f);
    eCreateGlue(static_cast<int>((p.x + q.x) / 2.0f), static_cast<int>((p.y + q.y) / 2.0f),
                "+" + std::to_string(points));
    const int g = ++groupCounter;
    const int groupA = pa->group;
    const int groupB = pb->group;
    for (PUZZLE_PIECES* piece : pieces)
        if (piece == pa || piece == pb || (groupA != 0 && piece->group == groupA) ||
            (groupB != 0 && piece->group == groupB))
            piece->group = g;
    pa->lift = 0.0f;
    SwapStrDown(g, 0, true);
    ChangeShadow(1, g, true);
    ChangeShadow(-1, g, false);
    droppedGroup = g;
    glowGroup = g;
    glowTimer = 0.0f;
    HelpOff();
}

// Indices shift as joined groups come to the front, so the moving piece is
// found again after every join.
bool PUZZLE_PIECES_SYSTEM::Banzai(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return false;
    PUZZLE_PIECES* moving = order[index];
    bool joined = false;
    for (int n = static_cast<int>(order.size()) - 1; n >= 0; --n) {
        const int a = IndexOf(moving);
        if (n == a || !RadiusTest(a, n))
            continue;
        QAL::Trace("Radius ok");
        if (TestTwo(a, n) == 0)
            continue;
        QAL::Trace("Test complete");
        if (!GlueTest(a, n))
            continue;
        GlueTwo(a, n);
        PUZZLE_PIECES* other = order[n];
        Campai(a, IndexOf(other));
        joined = true;
    }
    if (!joined)
        QAL::Trace("BANZAI NO NO NO ");
    return joined;
}

// Every member tries its neighbours until nothing more joins; members that
// join on the way count too.
void PUZZLE_PIECES_SYSTEM::GlueNstr(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return;
    const PUZZLE_PIECES* dropped = order[index];
    bool joined = true;
    while (joined) {
        joined = false;
        std::vector<PUZZLE_PIECES*> members;
        for (PUZZLE_PIECES* p : order)
            if (p == dropped || (dropped->group != 0 && p->group == dropped->group))
                members.push_back(p);
        for (PUZZLE_PIECES* p : members)
            while (Banzai(IndexOf(p)))
                joined = true;
    }
}

void PUZZLE_PIECES_SYSTEM::CheckRegistr(int group1, int group2, bool flag)
{
    partSize1 = GroupSize(group1);
    partSize2 = GroupSize(group2);
    const auto hasBorder = [this](int group) {
        return group != 0 &&
               std::any_of(pieces.begin(), pieces.end(), [group](const PUZZLE_PIECES* p) {
                   return p->group == group && p->border;
               });
    };
    const bool border1 = hasBorder(group1);
    const bool border2 = hasBorder(group2);
    if ((!flag && border1 && border2) || (flag && (border1 || border2)))
        --borderParts;
}

void PUZZLE_PIECES_SYSTEM::BookSizes(const PUZZLE_PIECES& p, const PUZZLE_PIECES& q)
{
    if (p.group == 0 && q.group == 0) {
        partSize1 = partSize2 = 1;
        if (p.border && q.border)
            --borderParts;
    } else if (p.group != 0 && q.group != 0) {
        CheckRegistr(p.group, q.group, false);
    } else if (p.group != 0) {
        CheckRegistr(p.group, 0, q.border);
        partSize2 = 1;
    } else {
        CheckRegistr(0, q.group, p.border);
        partSize1 = 1;
    }
    partSum = partSize1 + partSize2;
}

void PUZZLE_PIECES_SYSTEM::BookFrame(const PUZZLE_PIECES& p, const PUZZLE_PIECES& q)
{
    if (!FrameComplete())
        return;
    if (frameSize != 0) {
        const int frame = FrameGroup();
        if (frame != -1 && p.group == frame)
            frameSize += partSize2;
        if (frame != -1 && q.group == frame)
            frameSize += partSize1;
        return;
    }
    // This join closed the frame.
    borderOnly = false;
    borderButtonUp = true;
    frameSize = partSum;
    if (joinsMissing > 1 && waveIndex == -1) {
        waveIndex = 0;
        waveTimer = 0.0f;
    }
}

void PUZZLE_PIECES_SYSTEM::PlayJoinSound()
{
    if (timeSinceJoin <= 0.0f)
        return;
    if (partSum >= 11)
        PlaySound(eConHi);
    else if (partSize1 == 1 || partSize2 == 1)
        PlaySound(eConLo);
    else
        PlaySound(eConMi);
}

void PUZZLE_PIECES_SYSTEM::BookWin()
{
    score += columns * rows;
    if (flashIndex == -1) {
        flashIndex = 0;
        flashTimer = 0.0f;
        PlaySound(eLevelWin);
    }
}

int PUZZLE_PIECES_SYSTEM::CalculateRegistr(int a, int b)
{
    const PUZZLE_PIECES& p = *order[a];
    const PUZZLE_PIECES& q = *order[b];
    --joinsMissing;
    BookSizes(p, q);
    BookFrame(p, q);
    ++joinsMade;
    PlayJoinSound();
    const float f = timeSinceJoin > 0.0f ? 2.0f / timeSinceJoin : 2.0f;
    speedSum = static_cast<int>(static_cast<float>(speedSum) + f);
    const int points = static_cast<int>(f * static_cast<float>(partSum) + 12.0f);
    score += points;
    if (joinsMissing <= 1)
        BookWin();
    scoreView.SetScore(score);
    timeSinceJoin = 0.0f;
    return points;
}

bool PUZZLE_PIECES_SYSTEM::TestFastCollector(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()) || pieces.empty() || !picture)
        return false;
    const PUZZLE_PIECES& p = *order[index];
    if (p.rotation != 0)
        return false;
    const float w = static_cast<float>(picture->size.x) * picture->scale.x;
    const float h = static_cast<float>(picture->size.y) * picture->scale.y;
    const float cx = static_cast<float>(Game->GetScreenWidth() / 2);
    const float cy = static_cast<float>(Game->GetScreenHeight() / 2);
    const int cw = pieces[0]->cellW;
    const int ch = pieces[0]->cellH;
    const int homeX = static_cast<int>(cx - w / 2.0f + static_cast<float>(cw) / 2.0f) + p.column * cw;
    const int homeY = static_cast<int>(cy - h / 2.0f + static_cast<float>(ch) / 2.0f) + p.row * ch;
    const double dx = homeX - p.GetPosX();
    const double dy = homeY - p.GetPosY();
    const float d = static_cast<float>(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
    if (!(d < static_cast<float>(p.cellW) / 3.0f || d < static_cast<float>(p.cellH) / 3.0f))
        return false;
    PieceMove(index, static_cast<float>(homeX - p.GetPosX()), static_cast<float>(homeY - p.GetPosY()));
    DisablePieces(index);
    return true;
}

void PUZZLE_PIECES_SYSTEM::DisablePieces(int index)
{
    if (index < 0 || index >= static_cast<int>(order.size()))
        return;
    PUZZLE_PIECES* p = order[index];
    if (p->group == 0) {
        p->locked = true;
        return;
    }
    for (PUZZLE_PIECES* piece : pieces)
        if (piece->group == p->group)
            piece->locked = true;
}

} // namespace GAME
