#include "GAME/screens/MenuActions.h"

#include "GAME/shared/Sounds.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

void Set1() { if (puzzle != nullptr) puzzle->ActivateButton(1); }
void Set2() { if (puzzle != nullptr) puzzle->ActivateButton(2); }
void Set3() { if (puzzle != nullptr) puzzle->ActivateButton(3); }
void Set4() { if (puzzle != nullptr) puzzle->ActivateButton(4); }
void Set5() { if (puzzle != nullptr) puzzle->ActivateButton(5); }
void SetS() { if (puzzle != nullptr) puzzle->ActivateButton(PUZZLE::PAGE_SAVES); }
void StartPuz() { if (puzzle != nullptr) puzzle->StartNow(); }
void SetPuzzleOptions() { if (puzzle != nullptr) puzzle->SetPzlOpt(); }

void Quit()
{
    PlaySound(eButton);
    if (puzzle != nullptr)
        puzzle->OnPuzzleExit();
}

} // namespace GAME

void PuzzleReset()
{
    if (puzzle != nullptr && QAL::TheGame() != nullptr)
        puzzle->Reset(static_cast<QAL::JENUM::SCREEN_RES>(QAL::TheGame()->screenRes));
}
