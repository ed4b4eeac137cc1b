#include "GAME/app/Loader.h"

#include <mutex>
#include <vector>

#include <SDL.h>

#include "GAME/shared/Effects.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"

GAME::LOADING_SCREEN* loading = nullptr;

namespace {

// Without cs: the screen is this thread's to delete, and a frame of it being
// drawn (which holds cs) need not hold the loading back.
void SetProgress(int percent)
{
    if (loading != nullptr)
        loading->progress = percent;
}

void LoadLoadingScreen()
{
    GAME::LoadLoadingFont();
    QAL::Trace("loading = new GAME::LOADING_SCREEN;");
    std::lock_guard lock(cs);
    loading = new GAME::LOADING_SCREEN;
    QAL::Trace("JGAMENAME->SetLoadingScreen(loading);");
    QAL::TheGame()->SetLoadingScreen(loading);
    loading->progress = 5;
}

// The sounds wait until the splash logos have had their time.
void WaitForLogos()
{
    for (;;) {
        {
            std::lock_guard lock(cs);
            const bool noLogos = loading->logo1 == nullptr && loading->logo2 == nullptr;
            if (noLogos || loading->logoTime < 0.0f)
                return;
        }
        SDL_Delay(100);
    }
}

// The decoded sounds and then the fonts, in one step under cs: a frame of
// the loading screen drawn for each new percentage in between would hold
// each next step back.
void PublishSoundsAndFonts(const std::vector<QAL::ST_A*>& sounds)
{
    std::lock_guard lock(cs);
    SetProgress(21);
    QAL::Trace("Sound ini...");
    GAME::PublishSounds(sounds, &SetProgress);
    GAME::LoadSharedFonts();
}

// One step under cs: once the controller is made the loading screen has
// nothing left to show, and a frame of it drawn in between would only hold
// the game back.
void FinishLoading()
{
    {
        std::lock_guard lock(cs);
        if (loading != nullptr)
            loading->progress = 99;
        // Published only once whole: the frame callbacks start using it at once.
        auto* made = new GAME::PUZZLE();
        puzzle = made;
        SetProgress(100);
        // The puzzle engine makes these when it needs them.
        partHelp = nullptr;
        partGlue = nullptr;
        ePartBullet = nullptr;
        GAME::LoadBlackTranslucent();
        delete loading;
        loading = nullptr;
        QAL::TheGame()->loadingScreen = nullptr;
        // Before the loop can see the end: the game's first frame may follow
        // at once, and its lines come after this one.
        QAL::Trace("Init Complete");
        QAL::TheGame()->loadingStage = 0;
    }
    // The game's first frame need not wait for the loading screen's next.
    QAL::ST_GAME::WakeLoop();
}

} // namespace

void Initgoizflhgz(void*)
{
    QAL::Trace("Initialising game");
    LoadLoadingScreen();
    // Decoding needs no cs, so it goes on while the loading screen's first
    // frame is drawn, which holds cs for as long as the renderer prepares
    // that frame's states.
    const std::vector<QAL::ST_A*> sounds = GAME::DecodeSounds();
    GAME::LoadSharedSprites(&SetProgress);
    WaitForLogos();
    PublishSoundsAndFonts(sounds);
    FinishLoading();
}
