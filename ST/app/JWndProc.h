#pragma once
// The window procedure: platform events become activity changes of the
// application object and input events in logical screen coordinates.
#include <SDL.h>

namespace QAL {

class ST_GAME;

void JWndProc(const SDL_Event& event);
// The same for a given application object (the procedure uses the bound one).
void HandleWindowEvent(ST_GAME& game, const SDL_Event& event);
// The event (pushed from any thread) that brings the window to the front:
// another copy of the game asked for it.
Uint32 ShowRequestEvent();
// Who gets the path of a file dropped onto the window; null drops it.
void SetDropHandler(void (*handler)(const char* path));

} // namespace QAL
