#pragma once
// Process-wide pointers to the application and its parts, all written by
// QAL::ST_GAME::Bind alone,
// and the lock the main thread shares with the loader thread.
#include <mutex>

namespace QAL {
class ST_GAME;
class QALGFX;
class ST_INPUT;
} // namespace QAL

// The same pointer as QAL::JGAMENAME: the bound application object.
extern QAL::ST_GAME*& Game;
extern QAL::QALGFX* qal;
extern QAL::ST_INPUT* INPUTNAME;
// Held by the main thread for each loading-screen frame, and by the loader
// thread around every renderer resource it creates.
extern std::recursive_mutex cs;
