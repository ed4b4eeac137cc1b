// Placeholder until the controller lands; replaced at merge.
#include "GAME/MenuActions.h"

namespace GAME {

void Set1() {}
void Set2() {}
void Set3() {}
void Set4() {}
void Set5() {}
void SetS() {}
void StartPuz() {}
void SetPuzzleOptions() {}
void Quit() {}
void OffButtonRenderBorder() {}

} // namespace GAME

void PuzzleReset() {}
