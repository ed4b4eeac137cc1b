#include "GAME/StartUp.h"

#include "GAME/FrameCallbacks.h"
#include "GAME/Loader.h"
#include "ST/core/Globals.h"
#include "ST/core/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/Config.h"

namespace GAME {

int StartUp()
{
    Game = QAL::GetGame();
    qal = Game->GetGfx();
    INPUTNAME = Game->GetInput();

    // Init and everything after it read the configuration globals.
    LoadEdition();
    LoadConfig();

    QAL::Trace("Programm starting ");
    Game->SetGameName(chTEXT_PRODUCT_NAME);
    Game->SetIni(&Initgoizflhgz);
    Game->SetRnd(&Renderjbxoig);
    Game->SetUpd(&Updatenjlkxfdg);
    Game->SetKillFocusFunc(&KillFocus);
    Game->SetPostRnd(&PostRndr);
    Game->SetSetFocusFunc(&FocusG);
    Game->SetClearColor(static_cast<int>(0xFF000000u));
    Game->random.Seed(static_cast<float>(Game->timer.GetCurTime()));
    QAL::Trace("Programm starting init...");
    Game->Init(chTEXT_COMPANY_NAME, chTEXT_PRODUCT_NAME);
    return Game->Run();
}

} // namespace GAME
