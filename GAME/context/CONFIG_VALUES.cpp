#include "GAME/context/CONFIG_VALUES.h"

#include <cstring>
#include <variant>

#include "ST/files/AtomicFile.h"
#include "ST/files/XmlValues.h"

using QAL::AssignText;
using QAL::ReadFloat;
using QAL::ReadInt;
using QAL::WriteFloat;
using QAL::WriteInt;

namespace GAME {

namespace {

using Target = std::variant<char* CONFIG_VALUES::*, int CONFIG_VALUES::*, float CONFIG_VALUES::*>;

struct ConfigEntry {
    const char* group;  // null: directly under the root
    const char* key;
    Target field;
    double value;       // the default; texts have none and are not written
};

// In file order.
const ConfigEntry kConfigEntries[] = {
    {nullptr, "product", &CONFIG_VALUES::chTEXT_PRODUCT_NAME, 0},
    {nullptr, "company", &CONFIG_VALUES::chTEXT_COMPANY_NAME, 0},
    {nullptr, "white_splain_extra", &CONFIG_VALUES::C_WHITE_SPLAIN_EXTRA, 70},
    {nullptr, "font_main_color", &CONFIG_VALUES::C_FONT_MAIN_COLOR, -13744777},
    {nullptr, "button_hint_color_border", &CONFIG_VALUES::PLAY_PANEL_BUTTON_HINT_COLOR_BORDR, -13312},
    {nullptr, "button_hint_color_back", &CONFIG_VALUES::PLAY_PANEL_BUTTON_HINT_COLOR_BACK, -1996488705},
    {nullptr, "black_transluvent", &CONFIG_VALUES::BLACK_TRANSLUVENT, -1728053232},
    {nullptr, "button_sokand_cancel_identy", &CONFIG_VALUES::BUTTONSOKANDCANCELINDENTY, 0.45},
    {nullptr, "max_save", &CONFIG_VALUES::C_MAX_SAVES, 150},
    {nullptr, "delete_saves", &CONFIG_VALUES::C_DELETESAVES, 0},
    {nullptr, "time_for_reset_video_mode", &CONFIG_VALUES::C_TIME_FOR_RESET_VIDEO_MODE, 15},
    {nullptr, "time_for_show_hint_frame_choise", &CONFIG_VALUES::C_TIME_FOR_SHOW_HINT_FRAME_CHOISE, 0.3},
    {nullptr, "color_background_0", &CONFIG_VALUES::C_COLOR_BACKGROUND_0, -10795},
    {nullptr, "color_background_1", &CONFIG_VALUES::C_COLOR_BACKGROUND_1, -2818109},
    {nullptr, "color_background_2", &CONFIG_VALUES::C_COLOR_BACKGROUND_2, -6968323},
    {nullptr, "color_background_3", &CONFIG_VALUES::C_COLOR_BACKGROUND_3, -1},
    {"book", "max_frame_rotation", &CONFIG_VALUES::C_BOOKMAXFRAMEROTATION, 0},
    {"book", "offset_from_page", &CONFIG_VALUES::offsetfrompage, 65},
    {"book", "size_of_frames_in_percent", &CONFIG_VALUES::SIZEOFFRAMESINBOOKPSNT, 0.6},
    {"book", "count_pixel_for_frame", &CONFIG_VALUES::COUNTPIXELFORFRAMEONBOOK, 20},
    {"book", "count_pixel_for_frames_offset", &CONFIG_VALUES::C_COUNTPIXELFORFRAMESOFFSET, -20},
    {"book", "frames_extra_boundbox", &CONFIG_VALUES::C_FRAMES_EXTRA_BOUNDBOX, 1.3},
    {"book", "opt_size_ULX", &CONFIG_VALUES::BOOKOPTSIZEULX, 0.1},
    {"book", "opt_size_ULY", &CONFIG_VALUES::BOOKOPTSIZEULY, 0.15},
    {"book", "opt_size_DRX", &CONFIG_VALUES::BOOKOPTSIZEDRX, 0.9},
    {"book", "opt_size_DRY", &CONFIG_VALUES::BOOKOPTSIZEDRY, 0.85},
    {"trofy", "collector_1", &CONFIG_VALUES::COLLECTOR_1, 10},
    {"trofy", "collector_2", &CONFIG_VALUES::COLLECTOR_2, 100},
    {"trofy", "collector_3", &CONFIG_VALUES::COLLECTOR_3, 1000},
    {"trofy", "collector_4", &CONFIG_VALUES::COLLECTOR_4, 10000},
    {"trofy", "collector_5", &CONFIG_VALUES::COLLECTOR_5, 1000000},
    {"trofy", "jigsaw_master_1", &CONFIG_VALUES::JIGSAW_MASTER_1, 10000},
    {"trofy", "jigsaw_master_2", &CONFIG_VALUES::JIGSAW_MASTER_2, 100000},
    {"trofy", "jigsaw_master_3", &CONFIG_VALUES::JIGSAW_MASTER_3, 1000000},
    {"trofy", "endurence_1", &CONFIG_VALUES::ENDURANCE_1, 10},
    {"trofy", "endurence_2", &CONFIG_VALUES::ENDURANCE_2, 100},
    {"trofy", "endurence_3", &CONFIG_VALUES::ENDURANCE_3, 500},
    {"trofy", "endurence_4", &CONFIG_VALUES::ENDURANCE_4, 1000},
    {"trofy", "meditation_1", &CONFIG_VALUES::MEDITATION_1, 3600},
    {"trofy", "meditation_2", &CONFIG_VALUES::MEDITATION_2, 18000},
    {"trofy", "meditation_3", &CONFIG_VALUES::MEDITATION_3, 36000},
    {"trofy", "meditation_4", &CONFIG_VALUES::MEDITATION_4, 180000},
    {"trofy", "inconstancy_1", &CONFIG_VALUES::BICH_1, 1},
    {"trofy", "inconstancy_2", &CONFIG_VALUES::BICH_2, 5},
    {"trofy", "inconstancy_3", &CONFIG_VALUES::BICH_3, 10},
    {"trofy", "inconstancy_4", &CONFIG_VALUES::BICH_4, 20},
    {"trofy", "sage_1", &CONFIG_VALUES::SAGE_1, 5},
    {"trofy", "sage_2", &CONFIG_VALUES::SAGE_2, 10},
    {"trofy", "sage_3", &CONFIG_VALUES::SAGE_3, 15},
    {"trofy", "sage_4", &CONFIG_VALUES::SAGE_4, 30},
    {"trofy", "sage_5", &CONFIG_VALUES::SAGE_5, 50},
    {"trofy", "sage_6", &CONFIG_VALUES::SAGE_6, 100},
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

void ReadEntry(const pugi::xml_node& root, const ConfigEntry& e, CONFIG_VALUES& values)
{
    const pugi::xml_attribute var = Parent(root, e.group).child(e.key).attribute("var");
    if (auto* text = std::get_if<char* CONFIG_VALUES::*>(&e.field))
        AssignText(values.**text, var.value());
    else if (auto* number = std::get_if<int CONFIG_VALUES::*>(&e.field))
        values.**number = ReadInt(var);
    else
        values.*std::get<float CONFIG_VALUES::*>(e.field) = ReadFloat(var);
}

void WriteEntry(const pugi::xml_node& root, const ConfigEntry& e)
{
    if (std::holds_alternative<char* CONFIG_VALUES::*>(e.field))
        return;
    pugi::xml_attribute var = ParentForWriting(root, e.group).append_child(e.key).append_attribute("var");
    if (std::holds_alternative<int CONFIG_VALUES::*>(e.field))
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

CONFIG_VALUES::~CONFIG_VALUES()
{
    for (const ConfigEntry& e : kConfigEntries)
        if (auto* text = std::get_if<char* CONFIG_VALUES::*>(&e.field))
            delete[] (this->**text);
}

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

void ReadConfig(const pugi::xml_document& doc, CONFIG_VALUES& values)
{
    const pugi::xml_node root = doc.document_element();
    for (const ConfigEntry& e : kConfigEntries)
        ReadEntry(root, e, values);
    FallBackName(values.chTEXT_PRODUCT_NAME);
    FallBackName(values.chTEXT_COMPANY_NAME);
}

} // namespace GAME
