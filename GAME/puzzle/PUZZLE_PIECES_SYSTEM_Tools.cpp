// The play panel's tools on the puzzle: the hint, sorting into the
// quarters of the table, the border-only view, the picture under the
// pieces, the floating picture and the magnifier.
#include "GAME/shared/Sounds.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

void ToolSound(bool on)
{
    PlaySound(on ? eToolOn : eToolOff);
}

} // namespace

bool PUZZLE_PIECES_SYSTEM::Help()
{
    const BOARD_TOOLS::HINT found = board.Hint(QAL::TheGame()->random, PocketOpen());
    if (found == BOARD_TOOLS::HINT_NOTHING_LEFT)
        return false;
    PlaySound(eToolHint);
    if (found != BOARD_TOOLS::HINT_FOUND)
        return false;
    hintTimer = 0.0f;
    return true;
}

void PUZZLE_PIECES_SYSTEM::Sort()
{
    PlaySound(eToolSort);
    board.Sort(QAL::TheGame()->random, {QAL::TheGame()->GetScreenWidth() / 2, QAL::TheGame()->GetScreenHeight() / 2});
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
        magnifierSprite->SetTexture(QAL::TheGame()->gfx.GetScreen());
    return magnifier;
}

} // namespace GAME
