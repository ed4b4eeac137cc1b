#include "GAME/screens/PUZZLE_SAVE_QUEST.h"

#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"

PUZZLE_SAVE_QUEST::PUZZLE_SAVE_QUEST() : PUZZLE_QUESTION(chSAVELOGO, chTEXT_SAVE_PUZZLE) {}
