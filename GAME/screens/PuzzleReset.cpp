#include "GAME/screens/PuzzleReset.h"

#include "GAME/screens/PUZZLE.h"
#include "ST/app/ST_GAME.h"

void PuzzleReset()
{
    if (puzzle != nullptr && QAL::TheGame() != nullptr)
        puzzle->Reset(static_cast<QAL::JENUM::SCREEN_RES>(QAL::TheGame()->screenRes));
}
