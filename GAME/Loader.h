#pragma once
// The loader thread: builds everything the game needs while the main
// thread shows the loading screen, then hands over to the main loop.
// Everything it makes lives until the process ends.
#include "GAME/LOADING_SCREEN.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JMOUSEB.h"

void Initgoizflhgz(void*);

extern QAL::JFONT* loadingFont;  // the loading screen's percentage
extern QAL::JFONT* comix;        // body text
extern QAL::JFONT* big;          // headings
extern QAL::JFONT* expenseFont;  // rising scores
extern GAME::LOADING_SCREEN* loading;  // null once loading is over
extern JSPRITE* shadowSplain;
extern JSPRITE* whiteSplain;
extern JSPRITE* sprRotPzl;
extern JSPRITE* sprNotRotPzl;
extern JSPRITE* sprInfoBack;
extern JSPRITE* blackTranslucent;
extern JMOUSEB* Mouse;  // the game's cursor, drawn last
