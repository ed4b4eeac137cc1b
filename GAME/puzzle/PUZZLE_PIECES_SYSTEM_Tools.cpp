// The play panel's tools on the puzzle: the hint, sorting into the
// quarters of the table, the border-only view, the picture under the
// pieces, the floating picture and the magnifier.
#include <algorithm>
#include <vector>

#include "GAME/Sounds.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_RANDOM.h"

namespace GAME {

namespace {

void ToolSound(bool on)
{
    PlaySound(on ? eToolOn : eToolOff);
}

} // namespace

bool PUZZLE_PIECES_SYSTEM::ShownInMode(const PUZZLE_PIECES& p) const
{
    return !board.borderOnly || p.border || p.group != 0;
}

bool PUZZLE_PIECES_SYSTEM::Reachable(const PUZZLE_PIECES& p) const
{
    return p.inPocket == 0 || PocketOpen();
}

// A single piece goes to the front; a group only when it is not part of
// the frame, which stays the bottom layer. It is not lifted: nobody holds it.
void PUZZLE_PIECES_SYSTEM::HintToFront(PUZZLE_PIECES& p)
{
    const int index = board.IndexOf(&p);
    if (p.group != 0) {
        if (!p.border)
            board.SwapStrDown(p.group, index, false);
        return;
    }
    board.order.erase(board.order.begin() + index);
    board.order.push_front(&p);
}

bool PUZZLE_PIECES_SYSTEM::Help()
{
    const int n = static_cast<int>(order.size());
    if (n == 0 || board.joinsMissing <= 1)
        return false;
    PlaySound(eToolHint);
    for (int attempt = 0; attempt < 2 * board.columns * board.rows; ++attempt) {
        PUZZLE_PIECES& first = *order[Game->random.GetRandomI(0, n - 1, 0)];
        if ((board.borderOnly && !first.border) || !Reachable(first) || first.row == hint1Row || first.row == hint2Row ||
            first.column == hint1Col || first.column == hint2Col)
            continue;
        hint1Row = first.row;
        hint1Col = first.column;
        HintToFront(first);
        board.HelpOff();
        first.glow = true;
        if (PUZZLE_PIECES* second = HintPartner(first)) {
            second->glow = true;
            HintToFront(*second);
            hint2Row = second->row;
            hint2Col = second->column;
            board.helpActive = true;
            hintTimer = 0.0f;
            ++hintsUsed;
            return true;
        }
        first.glow = false;
    }
    board.HelpOff();
    return false;
}

// The frontmost of the first piece's grid neighbours that is shown, within
// reach and not joined to it yet. Only the four neighbours are looked at,
// so a search that finds nothing costs little however big the puzzle.
PUZZLE_PIECES* PUZZLE_PIECES_SYSTEM::HintPartner(const PUZZLE_PIECES& first) const
{
    const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    PUZZLE_PIECES* best = nullptr;
    int bestIndex = 0;
    for (const auto& d : steps) {
        const int c = first.column + d[0], r = first.row + d[1];
        if (c < 0 || c >= board.columns || r < 0 || r >= board.rows)
            continue;
        PUZZLE_PIECES* p = pieces[r * board.columns + c];
        if (!ShownInMode(*p) || (first.group != 0 && p->group == first.group) || !Reachable(*p))
            continue;
        const int index = board.IndexOf(p);
        if (best == nullptr || index < bestIndex) {
            best = p;
            bestIndex = index;
        }
    }
    return best;
}

// The loose pieces outside the pocket, dealt in turn into the four quarters
// of the table; then the corner pieces into the corners.
void PUZZLE_PIECES_SYSTEM::Sort()
{
    PlaySound(eToolSort);
    sortUsed = true;
    std::vector<PUZZLE_PIECES*> loose;
    for (PUZZLE_PIECES* p : pieces)
        if (p->inPocket == 0)
            loose.push_back(p);
    if (loose.empty())
        return;
    const auto movable = [](const PUZZLE_PIECES& p) { return p.group == 0 && p.inPocket == 0 && p.alpha != 0.0f; };
    const int n = static_cast<int>(loose.size());
    const int q = n / 4 + 1;
    const int cx = Game->GetScreenWidth() / 2, cy = Game->GetScreenHeight() / 2;
    const int cw = pieces[0]->cellW;
    struct SPAN {
        int x0, x1, y0, y1;
    };
    const SPAN quarters[4] = {{board.left + cw, cx - cw, board.top + cw, cy - cw},
                              {cx + cw, board.right - cw, board.top + cw, cy - cw},
                              {board.left + cw, cx - cw, cy + cw, board.bottom - cw},
                              {cx + cw, board.right - cw, cy + cw, board.bottom - cw}};
    QAL::ST_RANDOM& random = Game->random;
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
    const int count = static_cast<int>(pieces.size());
    const int corners[4] = {0, board.columns - 1, count - board.columns, count - 1};
    const JST::iPOINT spots[4] = {
        {board.left + cw, board.top + cw},
        {board.right - cw, board.top + cw},
        {board.left + cw, board.bottom - cw},
        {board.right - cw, board.bottom - cw}};
    for (int j = 0; j < 4; ++j)
        if (corners[j] >= 0 && corners[j] < count && movable(*pieces[corners[j]]))
            pieces[corners[j]]->SetDestPoint(spots[j]);
}

bool PUZZLE_PIECES_SYSTEM::bShowFrame()
{
    pictureView = !pictureView;
    ToolSound(pictureView);
    if (picture) {
        picture->SetSize(1.0f, 1.0f);
        picture->SetColor(static_cast<int>(0xAAFFFFFFu));
    }
    SetFrame();
    return pictureView;
}

// Once the frame is done there is nothing left to show on its own.
bool PUZZLE_PIECES_SYSTEM::SetBorder()
{
    if (board.FrameComplete())
        return board.borderOnly;
    board.borderOnly = !board.borderOnly;
    ToolSound(board.borderOnly);
    return board.borderOnly;
}

bool PUZZLE_PIECES_SYSTEM::bShowLitleFrame()
{
    litleFrameShown = !litleFrameShown;
    ToolSound(litleFrameShown);
    return litleFrameShown;
}

bool PUZZLE_PIECES_SYSTEM::SetMagnifer()
{
    magnifier = !magnifier;
    ToolSound(magnifier);
    if (magnifier && magnifierSprite)
        magnifierSprite->SetTexture(Game->gfx.GetScreen());
    return magnifier;
}

} // namespace GAME
