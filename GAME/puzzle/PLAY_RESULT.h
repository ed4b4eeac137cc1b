#pragma once
// What a frame of the puzzle in play tells the controller. The numbers are
// what the engine's Update answers.

namespace GAME {

enum class PLAY_RESULT {
    NONE = 0,
    COMPLETE = 1,          // the win sequence has begun
    WON = 54,              // the win is recorded: its window is the controller's to open
    POCKET_HELP = 126,     // the pocket's help is due
    HINT_ENDED = 1004,     // the engine put a tool away itself
    FRAME_CLOSED = 1005,
    MAGNIFIER_OFF = 1007,
};

} // namespace GAME
