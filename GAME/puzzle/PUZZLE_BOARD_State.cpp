// The board's part of a save, and a resumed puzzle's pieces and counters
// put back from it.
#include <algorithm>
#include <string>

#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "ST/core/Trace.h"

namespace GAME {

namespace {

float ClampInto(float v, int low, int high)
{
    return std::clamp(v, static_cast<float>(low), static_cast<float>(std::max(low, high)));
}

} // namespace

void PUZZLE_BOARD::Store(BOARD_STATE& s) const
{
    s.timeSinceJoin = timeSinceJoin;
    s.playTime = playTime;
    s.hintsUsed = hintsUsed;
    s.joinsMade = joinsMade;
    s.score = score;
    s.speedSum = speedSum;
    s.borderParts = borderParts;
    s.joinsMissing = joinsMissing;
    s.pocketUsed = pocketUsed;
    s.sortUsed = sortUsed;
    s.quickJoins = quickJoins;
    s.frameSize = frameSize;
    s.groupCounter = groupCounter;
    s.pieces.clear();
    s.pieces.reserve(pieces.size());
    for (const BOARD_PIECE* p : pieces)
        s.pieces.push_back({p->pos.x, p->pos.y, p->rotation, p->group, p->inPocket != 0});
}

void PUZZLE_BOARD::Restore(const BOARD_STATE& s, const JST::iPOINT* pocket)
{
    PutPiecesBack(s, pocket);
    for (BOARD_PIECE* p : pieces)
        if (p->group != 0)
            SwapStrUp(p->group, true);
    RestoreCounters(s);
}

// Missing pieces lie where the cut scattered them; pieces stored off the
// table come back onto it.
void PUZZLE_BOARD::PutPiecesBack(const BOARD_STATE& s, const JST::iPOINT* pocket)
{
    const size_t n = std::min(s.pieces.size(), pieces.size());
    for (size_t i = n; i < pieces.size(); ++i)
        pieces[i]->SetPos(pieces[i]->destX, pieces[i]->destY);
    for (size_t i = 0; i < n; ++i) {
        const BOARD_STATE::PIECE& saved = s.pieces[i];
        BOARD_PIECE& p = *pieces[i];
        float x = saved.x, y = saved.y;
        if (saved.inPocket && pocket != nullptr) {
            x = ClampInto(x, 0, pocket->x);
            y = ClampInto(y, 0, pocket->y);
        } else if (!saved.inPocket) {
            x = ClampInto(x, left, right);
            y = ClampInto(y, top, bottom);
        }
        p.pos = {x, y};
        p.destX = static_cast<int>(x);
        p.destY = static_cast<int>(y);
        p.speedX = p.speedY = 0;
        p.rotation = saved.rotation;
        p.RotationPoint();
        p.angle = static_cast<float>(saved.rotation) * BOARD_PIECE::QUARTER;
        p.group = saved.group;
        p.inPocket = saved.inPocket ? 1 : 0;
    }
}

void PUZZLE_BOARD::RestoreCounters(const BOARD_STATE& s)
{
    timeSinceJoin = s.timeSinceJoin;
    playTime = s.playTime;
    borderParts = s.borderParts;
    // Each join makes one of two parts: the parts on the table say how
    // many joins are missing, whatever the file claims.
    joinsMissing = Parts();
    if (joinsMissing != s.joinsMissing)
        QAL::Trace("Joins missing " + std::to_string(s.joinsMissing) + " in the save, " +
                   std::to_string(joinsMissing) + " on the table");
    hintsUsed = s.hintsUsed;
    joinsMade = s.joinsMade;
    score = s.score;
    speedSum = s.speedSum;
    groupCounter = s.groupCounter;
    // A new group must never take the number of one already on the table.
    for (const BOARD_PIECE* p : pieces)
        groupCounter = std::max(groupCounter, p->group);
    pocketUsed = s.pocketUsed;
    sortUsed = s.sortUsed;
    quickJoins = s.quickJoins;
    frameSize = s.frameSize;
    if (borderParts <= 1 && !pieces.empty() && pieces[0]->group != 0) {
        SwapStrUp(pieces[0]->group, false);
        waveIndex = -2;
    }
}

} // namespace GAME
