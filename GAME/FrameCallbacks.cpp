#include "GAME/FrameCallbacks.h"

int Updatenjlkxfdg()
{
    return 0;
}

void Renderjbxoig() {}

void PostRndr() {}

void KillFocus() {}

void FocusG() {}
