#include "ST/core/Globals.h"

QAL::ST_GAME* Game = nullptr;
QAL::QALGFX* qal = nullptr;
QAL::ST_INPUT* INPUTNAME = nullptr;
std::recursive_mutex cs;
