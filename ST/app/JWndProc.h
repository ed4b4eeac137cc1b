#pragma once
// The window procedure: platform events become activity changes of the
// application object and input events in logical screen coordinates.
#include <SDL.h>

namespace QAL {

class ST_GAME;

void JWndProc(const SDL_Event& event);
// The same for a given application object (the procedure uses the bound one).
void HandleWindowEvent(ST_GAME& game, const SDL_Event& event);
// Who gets the path of a file dropped onto the window; null drops it.
void SetDropHandler(void (*handler)(const char* path));

} // namespace QAL
