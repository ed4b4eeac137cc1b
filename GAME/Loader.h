#pragma once
// The loader thread: builds everything the game needs while the main
// thread shows the loading screen, then hands over to the main loop.
void Initgoizflhgz(void*);

namespace GAME {

// Percentage of the start-up done, for the loading screen; written under cs.
extern int loadingProgress;

} // namespace GAME
