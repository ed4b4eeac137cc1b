#pragma once
// The lock the main thread shares with the loader thread. (The bound
// application object is QAL::TheGame(), see ST_GAME.h.)
#include <mutex>
#include "ST/app/ST_GAME.h"

// Held by the main thread for each loading-screen frame, and by the loader
// thread around every renderer resource it creates.
extern std::recursive_mutex cs;
