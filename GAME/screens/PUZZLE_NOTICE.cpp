#include "GAME/screens/PUZZLE_NOTICE.h"

#include "ST/files/ResourceFile.h"

PUZZLE_NOTICE::PUZZLE_NOTICE(const char* text) : PUZZLE_QUESTION(chSAVELOGO, text, false) {}
