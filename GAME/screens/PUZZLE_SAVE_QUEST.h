#pragma once
// "Save the puzzle?": asked when a puzzle with points is left.
#include "GAME/screens/PUZZLE_QUESTION.h"

class PUZZLE_SAVE_QUEST : public PUZZLE_QUESTION {
public:
    PUZZLE_SAVE_QUEST();
};
