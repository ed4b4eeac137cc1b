#include "GAME/FrameCallbacks.h"

#include <initializer_list>

#include "GAME/Effects.h"
#include "GAME/Sounds.h"

int Updatenjlkxfdg()
{
    GAME::UpdateParticles();
    return 0;
}

void Renderjbxoig() {}

void PostRndr() {}

// The music waits while the window is in the background. The tracks exist
// only once the loader has made them.
void KillFocus()
{
    for (QAL::ST_A* track : {eBack1, eBack2})
        if (track != nullptr)
            track->Pause();
}

void FocusG()
{
    for (QAL::ST_A* track : {eBack1, eBack2})
        if (track != nullptr)
            track->Resume();
}
