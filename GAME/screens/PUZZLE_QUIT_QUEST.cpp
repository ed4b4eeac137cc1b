#include "GAME/screens/PUZZLE_QUIT_QUEST.h"

#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"

PUZZLE_QUIT_QUEST::PUZZLE_QUIT_QUEST() : PUZZLE_QUESTION(chEXITQ, chTEXT_EXIT_GAME) {}
