#include "GAME/puzzle/BOARD_TOOLS.h"

#include <vector>

#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "ST/core/ST_RANDOM.h"

namespace GAME {

bool BOARD_TOOLS::ShownInMode(const BOARD_PIECE& p) const
{
    return !b.borderOnly || p.border || p.group != 0;
}

bool BOARD_TOOLS::Reachable(const BOARD_PIECE& p, bool pocketOpen)
{
    return p.inPocket == 0 || pocketOpen;
}

// A single piece goes to the front; a group only when it is not part of
// the frame, which stays the bottom layer. It is not lifted: nobody holds it.
void BOARD_TOOLS::HintToFront(BOARD_PIECE& p)
{
    const int index = b.IndexOf(&p);
    if (p.group != 0) {
        if (!p.border)
            b.SwapStrDown(p.group, index, false);
        return;
    }
    b.order.erase(b.order.begin() + index);
    b.order.push_front(&p);
}

BOARD_TOOLS::HINT BOARD_TOOLS::Hint(QAL::ST_RANDOM& random, bool pocketOpen)
{
    const int n = static_cast<int>(b.order.size());
    if (n == 0 || b.joinsMissing <= 1)
        return HINT_NOTHING_LEFT;
    for (int attempt = 0; attempt < 2 * b.columns * b.rows; ++attempt) {
        BOARD_PIECE& first = *b.order[random.GetRandomI(0, n - 1, 0)];
        if ((b.borderOnly && !first.border) || !Reachable(first, pocketOpen) || first.row == b.hint1Row ||
            first.row == b.hint2Row || first.column == b.hint1Col || first.column == b.hint2Col)
            continue;
        b.hint1Row = first.row;
        b.hint1Col = first.column;
        HintToFront(first);
        b.HelpOff();
        first.glow = true;
        if (BOARD_PIECE* second = HintPartner(first, pocketOpen)) {
            second->glow = true;
            HintToFront(*second);
            b.hint2Row = second->row;
            b.hint2Col = second->column;
            b.helpActive = true;
            ++b.hintsUsed;
            return HINT_FOUND;
        }
        first.glow = false;
    }
    b.HelpOff();
    return HINT_NONE_FOUND;
}

// The frontmost of the first piece's grid neighbours that is shown, within
// reach and not joined to it yet. Only the four neighbours are looked at,
// so a search that finds nothing costs little however big the puzzle.
BOARD_PIECE* BOARD_TOOLS::HintPartner(const BOARD_PIECE& first, bool pocketOpen) const
{
    const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    BOARD_PIECE* best = nullptr;
    int bestIndex = 0;
    for (const auto& d : steps) {
        const int c = first.column + d[0], r = first.row + d[1];
        if (c < 0 || c >= b.columns || r < 0 || r >= b.rows)
            continue;
        BOARD_PIECE* p = b.pieces[r * b.columns + c];
        if (!ShownInMode(*p) || (first.group != 0 && p->group == first.group) || !Reachable(*p, pocketOpen))
            continue;
        const int index = b.IndexOf(p);
        if (best == nullptr || index < bestIndex) {
            best = p;
            bestIndex = index;
        }
    }
    return best;
}

// The loose pieces outside the pocket, dealt in turn into the four quarters
// of the table; then the corner pieces into the corners.
void BOARD_TOOLS::Sort(QAL::ST_RANDOM& random, JST::iPOINT centre)
{
    b.sortUsed = true;
    std::vector<BOARD_PIECE*> loose;
    for (BOARD_PIECE* p : b.pieces)
        if (p->inPocket == 0)
            loose.push_back(p);
    if (loose.empty())
        return;
    const auto movable = [](const BOARD_PIECE& p) { return p.group == 0 && p.inPocket == 0 && p.alpha != 0.0f; };
    const int n = static_cast<int>(loose.size());
    const int q = n / 4 + 1;
    const int cx = centre.x, cy = centre.y;
    const int cw = b.pieces[0]->cellW;
    struct SPAN {
        int x0, x1, y0, y1;
    };
    const SPAN quarters[4] = {{b.left + cw, cx - cw, b.top + cw, cy - cw},
                              {cx + cw, b.right - cw, b.top + cw, cy - cw},
                              {b.left + cw, cx - cw, cy + cw, b.bottom - cw},
                              {cx + cw, b.right - cw, cy + cw, b.bottom - cw}};
    for (int k = 0; k < q; ++k) {
        for (int j = 0; j < 4; ++j) {
            const int at = j * q + k;
            if (at >= n || !movable(*loose[at]))
                continue;
            const SPAN& s = quarters[j];
            const int y = static_cast<int>(random.GetRandomF(static_cast<float>(s.y0), static_cast<float>(s.y1), 0));
            const int x = static_cast<int>(random.GetRandomF(static_cast<float>(s.x0), static_cast<float>(s.x1), 0));
            loose[at]->SetDestPoint({x, y});
        }
    }
    const int count = static_cast<int>(b.pieces.size());
    const int corners[4] = {0, b.columns - 1, count - b.columns, count - 1};
    const JST::iPOINT spots[4] = {{b.left + cw, b.top + cw},
                                  {b.right - cw, b.top + cw},
                                  {b.left + cw, b.bottom - cw},
                                  {b.right - cw, b.bottom - cw}};
    for (int j = 0; j < 4; ++j)
        if (corners[j] >= 0 && corners[j] < count && movable(*b.pieces[corners[j]]))
            b.pieces[corners[j]]->SetDestPoint(spots[j]);
}

} // namespace GAME
