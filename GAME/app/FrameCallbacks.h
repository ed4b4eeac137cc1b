#pragma once
// What the game does in each frame, registered with the application object.

// Logic step; returns 0.
int Updatenjlkxfdg();
// Scene pass.
void Renderjbxoig();
// Post pass, drawn over the scene.
void PostRndr();
// The window lost or regained focus.
void KillFocus();
void FocusG();
void GameEnds();
