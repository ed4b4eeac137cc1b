#include "GAME/app/FrameCallbacks.h"

#include "GAME/shared/Effects.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/app/ST_GAME.h"

int Updatenjlkxfdg()
{
    GAME::UpdateParticles();
    if (puzzle != nullptr)
        puzzle->Update(0, 0.0f);
    if (Mouse != nullptr)
        Mouse->Update(0, 0.0f);
    return 0;
}

void Renderjbxoig()
{
    if (puzzle != nullptr)
        puzzle->Render(0);
}

// The cursor last, over everything.
void PostRndr()
{
    if (puzzle != nullptr)
        puzzle->PostRender();
    if (Mouse != nullptr)
        Mouse->Render(0);
}

// The music waits while the window is in the background, also when the
// loader has not made it yet.
void KillFocus()
{
    GAME::PauseMusic();
    if (puzzle != nullptr)
        puzzle->OnFocusLost();
}

// The window closed with a puzzle in play: it is kept for the next start.
void GameEnds()
{
    if (puzzle != nullptr)
        puzzle->OnGameEnd();
}

void FocusG()
{
    GAME::ResumeMusic();
}
