#pragma once
// Something the player must know, in the question window with OK alone:
// a save, the recovery file or the player's record that could not be
// written. OK, Enter or Escape closes it.
#include "GAME/screens/PUZZLE_QUESTION.h"

class PUZZLE_NOTICE : public PUZZLE_QUESTION {
public:
    // A text of the string table.
    explicit PUZZLE_NOTICE(const char* text);
};
