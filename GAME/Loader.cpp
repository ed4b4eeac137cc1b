#include "GAME/Loader.h"

#include <mutex>

#include "ST/core/Globals.h"
#include "ST/core/ST_GAME.h"
#include "ST/core/Trace.h"

void Initgoizflhgz(void*)
{
    QAL::Trace("Initialising game");
    {
        std::lock_guard lock(cs);
        Game->loadingStage = 0;
        Game->loadingScreen = nullptr;
    }
    QAL::Trace("Init Complete");
}
