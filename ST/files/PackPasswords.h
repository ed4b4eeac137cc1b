#pragma once
// Fixed passwords of the packs, and the fixed path of the edition pack.
// Arrays, so that they can be handed to QAL::ifile.currentPass as they are.

extern char C_PAS_LOADING[];
extern char C_PAS_MENY[];
extern char C_PAS_BOOK[];
extern char C_PAS_LEVEL[];
extern char C_PAS_POCKET[];
extern char C_PAS_GUI[];
extern char C_PAS_TROFEI[];
extern char C_PAS_EFFECTS[];
extern char C_PAS_FONTS[];
extern char C_PAS_MUSIC[];
extern char C_PAS_EDITION[];
extern char C_PAS_IMAGE[];

extern char C_NAME_PACK_EDITION[];
