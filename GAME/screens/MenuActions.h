#pragma once
// What the menu's buttons call: each acts on the game controller
// `puzzle`, and does nothing while there is none.

namespace GAME {

void Set1();  // book pages 1 to 5
void Set2();
void Set3();
void Set4();
void Set5();
void SetS();  // the saves page
void StartPuz();
void SetPuzzleOptions();
void Quit();

} // namespace GAME

// After a change of display mode: lay the controller out again.
void PuzzleReset();
