#pragma once
// The loader thread: builds everything the game needs while the main
// thread shows the loading screen, then hands over to the main loop.
// Everything it makes lives until the process ends.
#include "GAME/app/LOADING_SCREEN.h"

// The loader thread's body (registered with SetIni).
void Initgoizflhgz(void*);

extern GAME::LOADING_SCREEN* loading;  // null once loading is over
