#include "GAME/FrameCallbacks.h"

#include "GAME/Effects.h"
#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"

namespace {

// The game's cursor stands in for the system's from the first frame after
// loading; later the player's settings may bring the system's back.
void HideSystemCursorOnce()
{
    static bool hidden = false;
    if (!hidden && Game != nullptr) {
        Game->ShowCursor(false);
        hidden = true;
    }
}

} // namespace

int Updatenjlkxfdg()
{
    GAME::UpdateParticles();
    if (Mouse != nullptr) {
        HideSystemCursorOnce();
        Mouse->Update(0, 0.0f);
    }
    return 0;
}

void Renderjbxoig() {}

// The cursor last, over everything.
void PostRndr()
{
    if (Mouse != nullptr)
        Mouse->Render(0);
}

// The music waits while the window is in the background, also when the
// loader has not made it yet.
void KillFocus()
{
    GAME::PauseMusic();
}

void FocusG()
{
    GAME::ResumeMusic();
}
