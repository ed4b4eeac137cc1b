#pragma once
// The game's particle emitters. Each factory loads its image from the pack
// the caller has selected (the effects pack in the game) and returns an
// emitter the caller owns.
#include "ST/gfx/PARTIC.h"
#include "ST/gfx/PARTIC_CIRCLE.h"

// Made by the puzzle engine, null while there is none; the frame
// callback updates whichever exist.
extern PARTIC_CIRCLE* partHelp;   // sparkles on hinted pieces
extern PARTIC_CIRCLE* partGlue;   // the burst at a join
extern QAL::PARTIC* ePartBullet;  // the trails from a join to the score

namespace GAME {

constexpr int GLUE_BURST = 300;   // particles at every join
constexpr int CLICK_BURST = 30;   // particles at every left click
constexpr int TRAIL_MAX = 40;     // live particles of the cursor trail
constexpr float TRAIL_DX = 16.0f; // the trail hangs below the arrow's tip
constexpr float TRAIL_DY = 24.0f;

PARTIC_CIRCLE* CreatePartHelp();
PARTIC_CIRCLE* CreatePartGlue();
QAL::PARTIC* CreatePartBullet();
// Already emitting; follows the mouse through FollowMouse.
QAL::PARTIC* CreateSnowCursor();
// Bursts through BlowAt.
QAL::PARTIC* CreateBlowCursor();

void FollowMouse(QAL::PARTIC& snowCursor, int mouseX, int mouseY);
void BlowAt(QAL::PARTIC& blowCursor, int mouseX, int mouseY);
// One update of each of partHelp, partGlue and ePartBullet that exists.
void UpdateParticles();

} // namespace GAME
