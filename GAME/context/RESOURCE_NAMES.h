#pragma once
// resource.xml: the names of the packs, fonts, images and sounds.
//
// The file is read by position: the root's first child is the progress file
// whatever its name, each group is found by name, and inside a group the
// entries are taken in document order, so their names are free but their
// order and count are not.
#include <pugixml.hpp>

namespace GAME {

// What resource.xml names, filled by ReadResource; texts are owned copies,
// null before it runs.
struct RESOURCE_NAMES {
    // Progress file of every player.
    char* C_NAME_PROGRESS_FILE = nullptr;

    // Fonts, with the letter spacing of each.
    char* chFONT_BIG = nullptr;
    char* chFONT_COMIX = nullptr;
    char* chFONT_LOADING = nullptr;
    char* chFONT_EXPENSE = nullptr;
    int FONT_SPACE_BIG = 0;
    int FONT_SPACE_SMALL = 0;
    int FONT_SPACE_LOADING = 0;
    int FONT_SPACE_EXPENSE = 0;

    // Packs.
    char* C_NAME_PACK_LOADING = nullptr;
    char* C_NAME_PACK_MENU = nullptr;
    char* C_NAME_PACK_BOOK = nullptr;
    char* C_NAME_PACK_LEVEL = nullptr;
    char* C_NAME_PACK_POCKET = nullptr;
    char* C_NAME_PACK_GUI = nullptr;
    char* C_NAME_PACK_TROFEI = nullptr;
    char* C_NAME_PACK_EFFECTS = nullptr;
    char* C_NAME_PACK_FONTS = nullptr;
    char* C_NAME_PACK_MUSIC = nullptr;
    char* C_NAME_PACK_IMAGE_PREV = nullptr;
    char* C_NAME_PACK_IMAGE_SMAL = nullptr;
    char* C_NAME_PACK_IMAGE_BIG = nullptr;
    char* C_NAME_PACK_IMAGE_MED = nullptr;

    // Main screen.
    char* chMAIN_MENU_UP_PANELKA = nullptr;
    char* chMAIN_MENU_DWN_PANELKA = nullptr;
    char* chMAIN_MENU_DWN_PANELKA_TOP = nullptr;
    char* chBUTTONTROP = nullptr;
    char* chMAIN_MENU_DWN_PANELKA_SCORE = nullptr;
    char* chMAIN_MENU_DWN_PANELKA_PLAY = nullptr;
    char* chMAIN_MENU_DWN_PANELKA_CUT = nullptr;
    char* chMAIN_MENU_DWN_PANELKA_EXIT = nullptr;
    char* chMAIN_MENU_DWN_PANELKA_OPTIONS = nullptr;
    char* chMAIN_MENU_BORDER = nullptr;
    char* chMAIN_MENU_LEFT_CORNER = nullptr;
    char* chMAIN_MENU_RIGHT_CORNER = nullptr;
    char* chWhitePlain = nullptr;
    char* chQShadow = nullptr;
    char* chGUI_BUTTON_TRASH = nullptr;
    char* chGUI_BUTTON_SAVE_RIGHT = nullptr;
    char* chGUI_BUTTON_SAVE_LEFT = nullptr;
    char* chMAIN_MENU_LENOLIUM = nullptr;

    // Particles.
    char* chPARTIC_SNOW_CURSOR = nullptr;
    char* chPARTIC_BLOW_CURSOR = nullptr;
    char* chBONUS = nullptr;
    char* chPARTIC_ICE_PIECE = nullptr;

    // Picture book pages, row by row.
    char* chBOOK_1_1 = nullptr;
    char* chBOOK_1_2 = nullptr;
    char* chBOOK_1_3 = nullptr;
    char* chBOOK_2_1 = nullptr;
    char* chBOOK_2_2 = nullptr;
    char* chBOOK_2_3 = nullptr;
    char* chBOOK_3_1 = nullptr;
    char* chBOOK_3_2 = nullptr;
    char* chBOOK_3_3 = nullptr;
    char* chBOOK_4_1 = nullptr;
    char* chBOOK_4_2 = nullptr;
    char* chBOOK_4_3 = nullptr;
    char* chBOOK_5_1 = nullptr;
    char* chBOOK_5_2 = nullptr;
    char* chBOOK_5_3 = nullptr;

    char* chCURNAME = nullptr;
    char* chGALLERY_BUTTON = nullptr;

    // Dialog parts.
    char* chBUTTON_OK = nullptr;
    char* chBUTTON_CANCEL = nullptr;
    char* chBUTTONFLAT = nullptr;
    char* chBUTTONPLUS = nullptr;
    char* chBUTTONMINUS = nullptr;
    char* chPTNS_GM_SLIDER = nullptr;
    char* chPTNS_GM_CHBOX = nullptr;
    char* chWINDOWMINI = nullptr;
    char* chSTBACK = nullptr;

    // Trophies: the collector … sage paths lack the extension, the lord's has it.
    char* chTROFEIPIC = nullptr;
    char* chMagnifer = nullptr;
    char* chTEXT_TROFEI_EXTENSION = nullptr;
    char* chTEXT_TROFEI_COLLECTOR_PATH = nullptr;
    char* chTEXT_TROFEI_JIGSAW_MASTER_PATH = nullptr;
    char* chTEXT_TROFEI_ENDURANCE_PATH = nullptr;
    char* chTEXT_TROFEI_MEDITATION_PATH = nullptr;
    char* chTEXT_TROFEI_BICH_PATH = nullptr;
    char* chTEXT_TROFEI_SAGE_PATH = nullptr;
    char* chTEXT_TROFEI_OVERLORD_PATH = nullptr;

    char* chLIDERPIC = nullptr;
    char* chLIDERTABLE = nullptr;
    char* chLIDERUNDER = nullptr;

    char* chPLAYPLAYERS = nullptr;
    char* chPLAYERSSTROKE = nullptr;
    char* chPLAYERSBACK = nullptr;
    char* chEDITBOX = nullptr;

    char* chVIOLIN = nullptr;
    char* chGEAR = nullptr;
    char* chFORTEPIANO = nullptr;

    char* chSCOREFON = nullptr;
    char* chRESOLUTION_FON = nullptr;
    char* chPTNS_GM_CHBOX_ROT = nullptr;
    char* chEXITQ = nullptr;
    char* chSAVELOGO = nullptr;
    char* chFrontColor = nullptr;
    char* chUP_SCORE_PANEL = nullptr;
    char* chCHANGE_PLAYER = nullptr;
    char* C_SPLASH_LOGO1 = nullptr;
    char* C_SPLASH_LOGO2 = nullptr;
    char* chROTATION_TEXT = nullptr;

    // Play panel.
    char* chGAME_PLAY_PANEL = nullptr;
    char* chBUTTONDOOR = nullptr;
    char* chBUTTONFRAME = nullptr;
    char* chBUTTONHELP = nullptr;
    char* chBUTTONFLY = nullptr;
    char* chBUTTONSORT = nullptr;
    char* chBUTTONMAG = nullptr;
    char* chBUTTONBORDER = nullptr;
    char* chBUTTONSETTINGS = nullptr;

    // Floating picture.
    char* chX1 = nullptr;
    char* chX2 = nullptr;
    char* chX3 = nullptr;
    char* chX = nullptr;

    // Pocket.
    char* chBTNPOCKET = nullptr;
    char* chPOCKETTILEH = nullptr;
    char* chPOCKETTILEW = nullptr;
    char* chPOCKETTILEWH = nullptr;
    char* chPOCKETFIX = nullptr;

    // Puzzle-complete window.
    char* chWINPIC = nullptr;
    char* chBUTTON_REPLAY = nullptr;
    char* chROT_YES = nullptr;
    char* chROT_NO = nullptr;

    char* chLOADBACK = nullptr;
    char* chLOADSPR = nullptr;
    char* chAUTOR_PIC = nullptr;
    char* chFAQ_MOUSE = nullptr;
    char* chFAQ_POCKET = nullptr;
    char* chFAQ_MOUSE_2 = nullptr;

    // Sounds, in the order of the file.
    char* chSND_BUTTON_DISABLED = nullptr;
    char* chSND_BUTTON_OVER = nullptr;
    char* chSND_BUTTON_PLAY = nullptr;
    char* chSND_BUTTON = nullptr;
    char* chSND_CLOSE_POCKET = nullptr;
    char* chSND_EL_ARRIVE = nullptr;
    char* chSND_CON_HI = nullptr;
    char* chSND_CON_MID = nullptr;
    char* chSND_CON_LOW = nullptr;
    char* chSND_EL_PICK_UP = nullptr;
    char* chSND_EL_PUT = nullptr;
    char* chSND_EL_ROTATION = nullptr;
    char* chSND_EL_ROTAION_WRONG = nullptr;
    char* chSND_BACK_1 = nullptr;
    char* chSND_BACK_2 = nullptr;
    char* chSND_GROUP_ARRIVE = nullptr;
    char* chSND_GUI_CLICK = nullptr;
    char* chSND_LEVEL_WIN = nullptr;
    char* chSND_PUZZLE_OVER = nullptr;
    char* chSND_PUZZLE_SELECTION = nullptr;
    char* chSND_TOOL_HINT = nullptr;
    char* chSND_TOOL_SORT = nullptr;
    char* chSND_USE_POCKET = nullptr;
    char* chSND_WINDOW_CLOSE = nullptr;
    char* chSND_WINDOW_OPEN = nullptr;
    char* chSND_TOOL_ON = nullptr;
    char* chSND_TOOL_OFF = nullptr;

    RESOURCE_NAMES() = default;
    ~RESOURCE_NAMES();
    RESOURCE_NAMES(const RESOURCE_NAMES&) = delete;
    RESOURCE_NAMES& operator=(const RESOURCE_NAMES&) = delete;
};

// The default resource.xml.
void DefaultResource(pugi::xml_document& doc);
// Writes it into the working directory; false when that failed.
bool SaveDefaultResource();
// Fills every name from a parsed resource.xml; what is missing reads as ""
// (spacing 0), with a trace of how many entries were missing. Spacing is
// clamped to +-MAX_DRAWN_SPAN.
void ReadResource(const pugi::xml_document& doc, RESOURCE_NAMES& names);

} // namespace GAME
