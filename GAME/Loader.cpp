#include "GAME/Loader.h"

#include <mutex>

#include "GAME/Effects.h"
#include "GAME/Sounds.h"
#include "ST/core/Globals.h"
#include "ST/core/ST_GAME.h"
#include "ST/core/Trace.h"

namespace GAME {

int loadingProgress = 0;

namespace {

void SetProgress(int percent)
{
    std::lock_guard lock(cs);
    loadingProgress = percent;
}

} // namespace

} // namespace GAME

void Initgoizflhgz(void*)
{
    QAL::Trace("Initialising game");
    GAME::SetProgress(21);
    QAL::Trace("Sound ini...");
    GAME::LoadSounds(&GAME::SetProgress);
    // The puzzle engine makes these when it needs them.
    partHelp = nullptr;
    partGlue = nullptr;
    ePartBullet = nullptr;
    {
        std::lock_guard lock(cs);
        GAME::loadingProgress = 100;
        Game->loadingStage = 0;
        Game->loadingScreen = nullptr;
    }
    QAL::Trace("Init Complete");
}
