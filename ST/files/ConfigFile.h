#pragma once
// config.xml: numbers, colours and thresholds, each key read by name.
// Colours are ARGB held in an int (0xFF2E4577 is -13744777).
// Filled by LoadConfig; texts are owned copies, null before it runs.
#include <pugixml.hpp>

// Window title and the last level of the profile folders.
extern char* chTEXT_PRODUCT_NAME;
// First level of the profile folders.
extern char* chTEXT_COMPANY_NAME;

extern int C_WHITE_SPLAIN_EXTRA;
extern int C_FONT_MAIN_COLOR;
extern int PLAY_PANEL_BUTTON_HINT_COLOR_BORDR;
extern int PLAY_PANEL_BUTTON_HINT_COLOR_BACK;
extern int BLACK_TRANSLUVENT;
extern float BUTTONSOKANDCANCELINDENTY;
extern int C_MAX_SAVES;
extern int C_DELETESAVES;
extern float C_TIME_FOR_RESET_VIDEO_MODE;
extern float C_TIME_FOR_SHOW_HINT_FRAME_CHOISE;
extern int C_COLOR_BACKGROUND_0;
extern int C_COLOR_BACKGROUND_1;
extern int C_COLOR_BACKGROUND_2;
extern int C_COLOR_BACKGROUND_3;

// Picture book layout.
extern float C_BOOKMAXFRAMEROTATION;
extern int offsetfrompage;
extern float SIZEOFFRAMESINBOOKPSNT;
extern int COUNTPIXELFORFRAMEONBOOK;
extern int C_COUNTPIXELFORFRAMESOFFSET;
extern float C_FRAMES_EXTRA_BOUNDBOX;
extern float BOOKOPTSIZEULX;
extern float BOOKOPTSIZEULY;
extern float BOOKOPTSIZEDRX;
extern float BOOKOPTSIZEDRY;

// Trophy thresholds.
extern int COLLECTOR_1;
extern int COLLECTOR_2;
extern int COLLECTOR_3;
extern int COLLECTOR_4;
extern int COLLECTOR_5;
extern int JIGSAW_MASTER_1;
extern int JIGSAW_MASTER_2;
extern int JIGSAW_MASTER_3;
extern int ENDURANCE_1;
extern int ENDURANCE_2;
extern int ENDURANCE_3;
extern int ENDURANCE_4;
extern int MEDITATION_1;
extern int MEDITATION_2;
extern int MEDITATION_3;
extern int MEDITATION_4;
extern int BICH_1;
extern int BICH_2;
extern int BICH_3;
extern int BICH_4;
extern int SAGE_1;
extern int SAGE_2;
extern int SAGE_3;
extern int SAGE_4;
extern int SAGE_5;
extern int SAGE_6;

// The default config.xml.
void DefaultConfig(pugi::xml_document& doc);
// Writes it into the working directory; false when that failed.
bool SaveDefaultConfig();
// Fills every global above from a parsed config.xml; a missing key reads as
// "" or 0. A product or company name that would not make a folder of its
// own (empty, ".", "..", or holding a '/') becomes "Kusochki".
void ReadConfig(const pugi::xml_document& doc);

