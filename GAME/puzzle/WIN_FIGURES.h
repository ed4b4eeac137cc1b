#pragma once
// What one won puzzle brings to the player's totals and trophies, as the
// board has it at the win.
#include <cstdint>
#include <limits>

namespace GAME {

struct WIN_FIGURES {
    int frameSize = 0;    // pieces of the puzzle at the win
    int pieces = 0;       // columns x rows
    int score = 0;
    float playTime = 0.0f;
    int quickJoins = 0;
    bool pocketUsed = false;
    bool hintUsed = false;
    bool sortUsed = false;

    // A game's play time as whole seconds, 0 .. INT32_MAX whatever it is.
    static int64_t WholeSeconds(float seconds)
    {
        // Not a number, negative or beyond any life: what a whole int can hold.
        if (!(seconds > 0.0f))
            return 0;
        constexpr float MOST = static_cast<float>(std::numeric_limits<int32_t>::max());
        return seconds >= MOST ? std::numeric_limits<int32_t>::max() : static_cast<int64_t>(seconds);
    }
};

} // namespace GAME
