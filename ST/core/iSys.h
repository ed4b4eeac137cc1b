#pragma once
// System queries the renderer needs after a video-mode change.
#include <SDL.h>

namespace QAL {

class iSys {
public:
    // Raises the window and gives it input focus, so it is drawn active.
    void SetFocusWindow(SDL_Window* window) const;
};

extern iSys isys;

} // namespace QAL
