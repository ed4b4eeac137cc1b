#include "ST/app/Globals.h"

namespace QAL {
ST_GAME* JGAMENAME = nullptr;
}
QAL::ST_GAME*& Game = QAL::JGAMENAME;
QAL::QALGFX* qal = nullptr;
QAL::ST_INPUT* INPUTNAME = nullptr;
std::recursive_mutex cs;
