#include "GAME/StartUp.h"

#include "GAME/FrameCallbacks.h"
#include "GAME/Loader.h"
#include "GAME/screens/MenuActions.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/Config.h"

namespace GAME {

int StartUp()
{
    // The one application object, made and bound here.
    QAL::GetGame();

    // Init and everything after it read the configuration globals.
    LoadEdition();
    LoadConfig();

    QAL::Trace("Programm starting ");
    if (!chWND_NAME.empty())
        Game->SetGameName(chWND_NAME.c_str());
    Game->SetGameName(chTEXT_PRODUCT_NAME);
    Game->SetIni(&Initgoizflhgz);
    Game->SetRnd(&Renderjbxoig);
    Game->SetUpd(&Updatenjlkxfdg);
    Game->SetKillFocusFunc(&KillFocus);
    Game->SetPostRnd(&PostRndr);
    Game->SetSetFocusFunc(&FocusG);
    Game->SetExitFunc(&GameEnds);
    Game->deviceResetFunc = &PuzzleReset;
    Game->SetClearColor(static_cast<int>(0xFF000000u));
    Game->random.Seed(static_cast<float>(Game->timer.GetCurTime()));
    QAL::Trace("Programm starting init...");
    Game->Init(chTEXT_COMPANY_NAME, chTEXT_PRODUCT_NAME);
    return Game->Run();
}

} // namespace GAME
