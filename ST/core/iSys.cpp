#include "ST/core/iSys.h"

namespace QAL {

iSys isys;

void iSys::SetFocusWindow(SDL_Window* window) const
{
    if (window != nullptr)
        SDL_RaiseWindow(window);
}

} // namespace QAL
