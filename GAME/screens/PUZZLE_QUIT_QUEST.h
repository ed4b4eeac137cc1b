#pragma once
// "Quit?": asked before leaving the game from the book or a puzzle in play.
#include "GAME/screens/PUZZLE_QUESTION.h"

class PUZZLE_QUIT_QUEST : public PUZZLE_QUESTION {
public:
    PUZZLE_QUIT_QUEST();
};
