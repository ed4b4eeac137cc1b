#include "ST/files/ConfigFile.h"
#include "ST/files/AtomicFile.h"

#include <cstring>
#include <variant>

#include "ST/files/XmlValues.h"

char* chTEXT_PRODUCT_NAME = nullptr;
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

using QAL::AssignText;
using QAL::ReadFloat;
using QAL::ReadInt;
using QAL::WriteFloat;
using QAL::WriteInt;

namespace {

using Target = std::variant<char**, int*, float*>;

struct ConfigEntry {
    const char* group;  // null: directly under the root
    const char* key;
    Target global;
    double value;       // the default; texts have none and are not written
};

// In file order.
const ConfigEntry kConfigEntries[] = {
    {nullptr, "product", &chTEXT_PRODUCT_NAME, 0},
    {nullptr, "company", &chTEXT_COMPANY_NAME, 0},
    {nullptr, "white_splain_extra", &C_WHITE_SPLAIN_EXTRA, 70},
    {nullptr, "font_main_color", &C_FONT_MAIN_COLOR, -13744777},
    {nullptr, "button_hint_color_border", &PLAY_PANEL_BUTTON_HINT_COLOR_BORDR, -13312},
    {nullptr, "button_hint_color_back", &PLAY_PANEL_BUTTON_HINT_COLOR_BACK, -1996488705},
    {nullptr, "black_transluvent", &BLACK_TRANSLUVENT, -1728053232},
    {nullptr, "button_sokand_cancel_identy", &BUTTONSOKANDCANCELINDENTY, 0.45},
    {nullptr, "max_save", &C_MAX_SAVES, 150},
    {nullptr, "delete_saves", &C_DELETESAVES, 0},
    {nullptr, "time_for_reset_video_mode", &C_TIME_FOR_RESET_VIDEO_MODE, 15},
    {nullptr, "time_for_show_hint_frame_choise", &C_TIME_FOR_SHOW_HINT_FRAME_CHOISE, 0.3},
    {nullptr, "color_background_0", &C_COLOR_BACKGROUND_0, -10795},
    {nullptr, "color_background_1", &C_COLOR_BACKGROUND_1, -2818109},
    {nullptr, "color_background_2", &C_COLOR_BACKGROUND_2, -6968323},
    {nullptr, "color_background_3", &C_COLOR_BACKGROUND_3, -1},
    {"book", "max_frame_rotation", &C_BOOKMAXFRAMEROTATION, 0},
    {"book", "offset_from_page", &offsetfrompage, 65},
    {"book", "size_of_frames_in_percent", &SIZEOFFRAMESINBOOKPSNT, 0.6},
    {"book", "count_pixel_for_frame", &COUNTPIXELFORFRAMEONBOOK, 20},
    {"book", "count_pixel_for_frames_offset", &C_COUNTPIXELFORFRAMESOFFSET, -20},
    {"book", "frames_extra_boundbox", &C_FRAMES_EXTRA_BOUNDBOX, 1.3},
    {"book", "opt_size_ULX", &BOOKOPTSIZEULX, 0.1},
    {"book", "opt_size_ULY", &BOOKOPTSIZEULY, 0.15},
    {"book", "opt_size_DRX", &BOOKOPTSIZEDRX, 0.9},
    {"book", "opt_size_DRY", &BOOKOPTSIZEDRY, 0.85},
    {"trofy", "collector_1", &COLLECTOR_1, 10},
    {"trofy", "collector_2", &COLLECTOR_2, 100},
    {"trofy", "collector_3", &COLLECTOR_3, 1000},
    {"trofy", "collector_4", &COLLECTOR_4, 10000},
    {"trofy", "collector_5", &COLLECTOR_5, 1000000},
    {"trofy", "jigsaw_master_1", &JIGSAW_MASTER_1, 10000},
    {"trofy", "jigsaw_master_2", &JIGSAW_MASTER_2, 100000},
    {"trofy", "jigsaw_master_3", &JIGSAW_MASTER_3, 1000000},
    {"trofy", "endurence_1", &ENDURANCE_1, 10},
    {"trofy", "endurence_2", &ENDURANCE_2, 100},
    {"trofy", "endurence_3", &ENDURANCE_3, 500},
    {"trofy", "endurence_4", &ENDURANCE_4, 1000},
    {"trofy", "meditation_1", &MEDITATION_1, 3600},
    {"trofy", "meditation_2", &MEDITATION_2, 18000},
    {"trofy", "meditation_3", &MEDITATION_3, 36000},
    {"trofy", "meditation_4", &MEDITATION_4, 180000},
    {"trofy", "inconstancy_1", &BICH_1, 1},
    {"trofy", "inconstancy_2", &BICH_2, 5},
    {"trofy", "inconstancy_3", &BICH_3, 10},
    {"trofy", "inconstancy_4", &BICH_4, 20},
    {"trofy", "sage_1", &SAGE_1, 5},
    {"trofy", "sage_2", &SAGE_2, 10},
    {"trofy", "sage_3", &SAGE_3, 15},
    {"trofy", "sage_4", &SAGE_4, 30},
    {"trofy", "sage_5", &SAGE_5, 50},
    {"trofy", "sage_6", &SAGE_6, 100},
};
const char kFallbackName[] = "Kusochki";

// Under the root, or under the named group when there is one.
pugi::xml_node Parent(pugi::xml_node root, const char* group)
{
    return group == nullptr ? root : root.child(group);
}

pugi::xml_node ParentForWriting(pugi::xml_node root, const char* group)
{
    if (group == nullptr)
        return root;
    pugi::xml_node parent = root.child(group);
    return parent ? parent : root.append_child(group);
}

void ReadEntry(const pugi::xml_node& root, const ConfigEntry& e)
{
    const pugi::xml_attribute var = Parent(root, e.group).child(e.key).attribute("var");
    if (auto* text = std::get_if<char**>(&e.global))
        AssignText(**text, var.value());
    else if (auto* number = std::get_if<int*>(&e.global))
        **number = ReadInt(var);
    else
        **std::get_if<float*>(&e.global) = ReadFloat(var);
}

void WriteEntry(const pugi::xml_node& root, const ConfigEntry& e)
{
    if (std::holds_alternative<char**>(e.global))
        return;
    pugi::xml_attribute var = ParentForWriting(root, e.group).append_child(e.key).append_attribute("var");
    if (std::holds_alternative<int*>(e.global))
        WriteInt(var, static_cast<int>(e.value));
    else
        WriteFloat(var, static_cast<float>(e.value));
}

// The name becomes a folder level of its own: anything that would collapse
// it into its parent or escape it puts the players' folders elsewhere.
bool UsableFolderName(const char* name)
{
    return name[0] != '\0' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           std::strchr(name, '/') == nullptr;
}

void FallBackName(char*& name)
{
    if (!UsableFolderName(name))
        AssignText(name, kFallbackName);
}

} // namespace

void DefaultConfig(pugi::xml_document& doc)
{
    doc.reset();
    const pugi::xml_node root = doc.append_child("config");
    for (const ConfigEntry& e : kConfigEntries)
        WriteEntry(root, e);
}

bool SaveDefaultConfig()
{
    pugi::xml_document doc;
    DefaultConfig(doc);
    return QAL::AtomicFile::WriteXml("config.xml", doc, "\t", pugi::format_default);
}

void ReadConfig(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    for (const ConfigEntry& e : kConfigEntries)
        ReadEntry(root, e);
    FallBackName(chTEXT_PRODUCT_NAME);
    FallBackName(chTEXT_COMPANY_NAME);
}
