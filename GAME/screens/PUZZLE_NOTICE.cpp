#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/context/CONTEXT.h"


PUZZLE_NOTICE::PUZZLE_NOTICE(const char* text) : PUZZLE_QUESTION(GAME::Ctx().res.chSAVELOGO, text, false) {}
