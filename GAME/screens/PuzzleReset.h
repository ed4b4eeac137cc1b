#pragma once
// What the engine calls after a change of display mode: the game
// controller `puzzle`, if there is one, is laid out again.

void PuzzleReset();
