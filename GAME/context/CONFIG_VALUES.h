#pragma once
// config.xml: numbers, colours and thresholds, each key read by name.
// Colours are ARGB held in an int (0xFF2E4577 is -13744777).
#include <pugixml.hpp>

namespace GAME {

// What config.xml holds, filled by ReadConfig; texts are owned copies, null
// before it runs.
struct CONFIG_VALUES {
    // Window title and the last level of the profile folders.
    char* chTEXT_PRODUCT_NAME = nullptr;
    // First level of the profile folders.
    char* chTEXT_COMPANY_NAME = nullptr;

    int C_WHITE_SPLAIN_EXTRA = 0;
    int C_FONT_MAIN_COLOR = 0;
    int PLAY_PANEL_BUTTON_HINT_COLOR_BORDR = 0;
    int PLAY_PANEL_BUTTON_HINT_COLOR_BACK = 0;
    int BLACK_TRANSLUVENT = 0;
    float BUTTONSOKANDCANCELINDENTY = 0.0f;
    int C_MAX_SAVES = 0;
    int C_DELETESAVES = 0;
    float C_TIME_FOR_RESET_VIDEO_MODE = 0.0f;
    float C_TIME_FOR_SHOW_HINT_FRAME_CHOISE = 0.0f;
    int C_COLOR_BACKGROUND_0 = 0;
    int C_COLOR_BACKGROUND_1 = 0;
    int C_COLOR_BACKGROUND_2 = 0;
    int C_COLOR_BACKGROUND_3 = 0;

    // Picture book layout.
    float C_BOOKMAXFRAMEROTATION = 0.0f;
    int offsetfrompage = 0;
    float SIZEOFFRAMESINBOOKPSNT = 0.0f;
    int COUNTPIXELFORFRAMEONBOOK = 0;
    int C_COUNTPIXELFORFRAMESOFFSET = 0;
    float C_FRAMES_EXTRA_BOUNDBOX = 0.0f;
    float BOOKOPTSIZEULX = 0.0f;
    float BOOKOPTSIZEULY = 0.0f;
    float BOOKOPTSIZEDRX = 0.0f;
    float BOOKOPTSIZEDRY = 0.0f;

    // Trophy thresholds.
    int COLLECTOR_1 = 0;
    int COLLECTOR_2 = 0;
    int COLLECTOR_3 = 0;
    int COLLECTOR_4 = 0;
    int COLLECTOR_5 = 0;
    int JIGSAW_MASTER_1 = 0;
    int JIGSAW_MASTER_2 = 0;
    int JIGSAW_MASTER_3 = 0;
    int ENDURANCE_1 = 0;
    int ENDURANCE_2 = 0;
    int ENDURANCE_3 = 0;
    int ENDURANCE_4 = 0;
    int MEDITATION_1 = 0;
    int MEDITATION_2 = 0;
    int MEDITATION_3 = 0;
    int MEDITATION_4 = 0;
    int BICH_1 = 0;
    int BICH_2 = 0;
    int BICH_3 = 0;
    int BICH_4 = 0;
    int SAGE_1 = 0;
    int SAGE_2 = 0;
    int SAGE_3 = 0;
    int SAGE_4 = 0;
    int SAGE_5 = 0;
    int SAGE_6 = 0;

    CONFIG_VALUES() = default;
    ~CONFIG_VALUES();
    CONFIG_VALUES(const CONFIG_VALUES&) = delete;
    CONFIG_VALUES& operator=(const CONFIG_VALUES&) = delete;
};

// The default config.xml.
void DefaultConfig(pugi::xml_document& doc);
// Writes it into the working directory; false when that failed.
bool SaveDefaultConfig();
// Fills every value from a parsed config.xml; a missing key reads as
// "" or 0. A product or company name that would not make a folder of its
// own (empty, ".", "..", or holding a '/') becomes "Kusochki".
void ReadConfig(const pugi::xml_document& doc, CONFIG_VALUES& values);

} // namespace GAME
