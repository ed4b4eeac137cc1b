#pragma once
// Platform keys to the Windows virtual-key numbers the game tests.
#include <SDL.h>

namespace QAL {

class KeyMap {
public:
    // 0 for keys the game has no number for. Letters and digits follow the
    // layout where it is Latin, else the key's position (as Windows does
    // for Cyrillic layouts); the numeric pad follows Num Lock.
    static int VirtualKey(const SDL_Keysym& key);
    // Keys the platform handles itself: left Alt, F10 and anything pressed with left Alt.
    static bool IsSystemKey(const SDL_Keysym& key);
};

} // namespace QAL
