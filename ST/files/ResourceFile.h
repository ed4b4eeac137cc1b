#pragma once
// resource.xml: the names of the packs, fonts, images and sounds.
//
// The file is read by position: the root's first child is the progress file
// whatever its name, each group is found by name, and inside a group the
// entries are taken in document order, so their names are free but their
// order and count are not.
//
// Filled by LoadConfig; texts are owned copies, null before it runs.
#include <pugixml.hpp>

// Progress file of every player.
extern char* C_NAME_PROGRESS_FILE;

// Fonts, with the letter spacing of each.
extern char* chFONT_BIG;
extern char* chFONT_COMIX;
extern char* chFONT_LOADING;
extern char* chFONT_EXPENSE;
extern int FONT_SPACE_BIG;
extern int FONT_SPACE_SMALL;
extern int FONT_SPACE_LOADING;
extern int FONT_SPACE_EXPENSE;

// Packs.
extern char* C_NAME_PACK_LOADING;
extern char* C_NAME_PACK_MENU;
extern char* C_NAME_PACK_BOOK;
extern char* C_NAME_PACK_LEVEL;
extern char* C_NAME_PACK_POCKET;
extern char* C_NAME_PACK_GUI;
extern char* C_NAME_PACK_TROFEI;
extern char* C_NAME_PACK_EFFECTS;
extern char* C_NAME_PACK_FONTS;
extern char* C_NAME_PACK_MUSIC;
extern char* C_NAME_PACK_IMAGE_PREV;
extern char* C_NAME_PACK_IMAGE_SMAL;
extern char* C_NAME_PACK_IMAGE_BIG;
extern char* C_NAME_PACK_IMAGE_MED;

// Main screen.
extern char* chMAIN_MENU_UP_PANELKA;
extern char* chMAIN_MENU_DWN_PANELKA;
extern char* chMAIN_MENU_DWN_PANELKA_TOP;
extern char* chBUTTONTROP;
extern char* chMAIN_MENU_DWN_PANELKA_SCORE;
extern char* chMAIN_MENU_DWN_PANELKA_PLAY;
extern char* chMAIN_MENU_DWN_PANELKA_CUT;
extern char* chMAIN_MENU_DWN_PANELKA_EXIT;
extern char* chMAIN_MENU_DWN_PANELKA_OPTIONS;
extern char* chMAIN_MENU_BORDER;
extern char* chMAIN_MENU_LEFT_CORNER;
extern char* chMAIN_MENU_RIGHT_CORNER;
extern char* chWhitePlain;
extern char* chQShadow;
extern char* chGUI_BUTTON_TRASH;
extern char* chGUI_BUTTON_SAVE_RIGHT;
extern char* chGUI_BUTTON_SAVE_LEFT;
extern char* chMAIN_MENU_LENOLIUM;

// Particles.
extern char* chPARTIC_SNOW_CURSOR;
extern char* chPARTIC_BLOW_CURSOR;
extern char* chBONUS;
extern char* chPARTIC_ICE_PIECE;

// Picture book pages, row by row.
extern char* chBOOK_1_1;
extern char* chBOOK_1_2;
extern char* chBOOK_1_3;
extern char* chBOOK_2_1;
extern char* chBOOK_2_2;
extern char* chBOOK_2_3;
extern char* chBOOK_3_1;
extern char* chBOOK_3_2;
extern char* chBOOK_3_3;
extern char* chBOOK_4_1;
extern char* chBOOK_4_2;
extern char* chBOOK_4_3;
extern char* chBOOK_5_1;
extern char* chBOOK_5_2;
extern char* chBOOK_5_3;

extern char* chCURNAME;
extern char* chGALLERY_BUTTON;

// Dialog parts.
extern char* chBUTTON_OK;
extern char* chBUTTON_CANCEL;
extern char* chBUTTONFLAT;
extern char* chBUTTONPLUS;
extern char* chBUTTONMINUS;
extern char* chPTNS_GM_SLIDER;
extern char* chPTNS_GM_CHBOX;
extern char* chWINDOWMINI;
extern char* chSTBACK;

// Trophies: the collector … sage paths lack the extension, the lord's has it.
extern char* chTROFEIPIC;
extern char* chMagnifer;
extern char* chTEXT_TROFEI_EXTENSION;
extern char* chTEXT_TROFEI_COLLECTOR_PATH;
extern char* chTEXT_TROFEI_JIGSAW_MASTER_PATH;
extern char* chTEXT_TROFEI_ENDURANCE_PATH;
extern char* chTEXT_TROFEI_MEDITATION_PATH;
extern char* chTEXT_TROFEI_BICH_PATH;
extern char* chTEXT_TROFEI_SAGE_PATH;
extern char* chTEXT_TROFEI_OVERLORD_PATH;

extern char* chLIDERPIC;
extern char* chLIDERTABLE;
extern char* chLIDERUNDER;

extern char* chPLAYPLAYERS;
extern char* chPLAYERSSTROKE;
extern char* chPLAYERSBACK;
extern char* chEDITBOX;

extern char* chVIOLIN;
extern char* chGEAR;
extern char* chFORTEPIANO;

extern char* chSCOREFON;
extern char* chRESOLUTION_FON;
extern char* chPTNS_GM_CHBOX_ROT;
extern char* chEXITQ;
extern char* chSAVELOGO;
extern char* chFrontColor;
extern char* chUP_SCORE_PANEL;
extern char* chCHANGE_PLAYER;
extern char* C_SPLASH_LOGO1;
extern char* C_SPLASH_LOGO2;
extern char* chROTATION_TEXT;

// Play panel.
extern char* chGAME_PLAY_PANEL;
extern char* chBUTTONDOOR;
extern char* chBUTTONFRAME;
extern char* chBUTTONHELP;
extern char* chBUTTONFLY;
extern char* chBUTTONSORT;
extern char* chBUTTONMAG;
extern char* chBUTTONBORDER;
extern char* chBUTTONSETTINGS;

// Floating picture.
extern char* chX1;
extern char* chX2;
extern char* chX3;
extern char* chX;

// Pocket.
extern char* chBTNPOCKET;
extern char* chPOCKETTILEH;
extern char* chPOCKETTILEW;
extern char* chPOCKETTILEWH;
extern char* chPOCKETFIX;

// Puzzle-complete window.
extern char* chWINPIC;
extern char* chBUTTON_REPLAY;
extern char* chROT_YES;
extern char* chROT_NO;

extern char* chLOADBACK;
extern char* chLOADSPR;
extern char* chAUTOR_PIC;
extern char* chFAQ_MOUSE;
extern char* chFAQ_POCKET;
extern char* chFAQ_MOUSE_2;

// Sounds, in the order of the file.
extern char* chSND_BUTTON_DISABLED;
extern char* chSND_BUTTON_OVER;
extern char* chSND_BUTTON_PLAY;
extern char* chSND_BUTTON;
extern char* chSND_CLOSE_POCKET;
extern char* chSND_EL_ARRIVE;
extern char* chSND_CON_HI;
extern char* chSND_CON_MID;
extern char* chSND_CON_LOW;
extern char* chSND_EL_PICK_UP;
extern char* chSND_EL_PUT;
extern char* chSND_EL_ROTATION;
extern char* chSND_EL_ROTAION_WRONG;
extern char* chSND_BACK_1;
extern char* chSND_BACK_2;
extern char* chSND_GROUP_ARRIVE;
extern char* chSND_GUI_CLICK;
extern char* chSND_LEVEL_WIN;
extern char* chSND_PUZZLE_OVER;
extern char* chSND_PUZZLE_SELECTION;
extern char* chSND_TOOL_HINT;
extern char* chSND_TOOL_SORT;
extern char* chSND_USE_POCKET;
extern char* chSND_WINDOW_CLOSE;
extern char* chSND_WINDOW_OPEN;
extern char* chSND_TOOL_ON;
extern char* chSND_TOOL_OFF;

// The default resource.xml.
void DefaultResource(pugi::xml_document& doc);
// Writes it into the working directory; false when that failed.
bool SaveDefaultResource();
// Fills every global above from a parsed resource.xml; what is missing
// reads as "" (spacing 0), with a trace of how many entries were missing.
// Spacing is clamped to +-MAX_DRAWN_SPAN.
void ReadResource(const pugi::xml_document& doc);

