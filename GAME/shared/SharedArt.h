#pragma once
// The fonts and sprites every screen shares. The loader's steps make them
// once at start-up (tests call the same steps); they live until the process
// ends. Each is null until made, and stays null if its pack entry is missing.
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JMOUSEB.h"

extern QAL::JFONT* loadingFont;   // the loading screen's percentage
extern QAL::JFONT* comix;         // body text
extern QAL::JFONT* big;           // headings
extern QAL::JFONT* expenseFont;   // rising scores
extern JSPRITE* shadowSplain;     // soft shadow under lifted pieces and windows
extern JSPRITE* whiteSplain;      // white glow behind highlighted things
extern JSPRITE* sprRotPzl;        // badge: pieces turn
extern JSPRITE* sprNotRotPzl;     // badge: pieces do not turn
extern JSPRITE* sprInfoBack;      // translucent backing of info boxes
extern JSPRITE* blackTranslucent; // 1 x 1 dimming over the screen behind a window
extern JMOUSEB* Mouse;            // the game's cursor, drawn last

namespace GAME {

// Each step reads its own pack and makes its objects under cs, as the loader
// thread must; progress (may be null) hears the percentages in between.
void LoadLoadingFont();
void LoadSharedSprites(void (*progress)(int));
void LoadSharedFonts();
void LoadBlackTranslucent();
// Frees everything above and sets it back to null (tests; the game never
// tears these down).
void UnloadSharedArt();

} // namespace GAME
