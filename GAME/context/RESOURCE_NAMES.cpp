#include "GAME/context/RESOURCE_NAMES.h"

#include <cstring>
#include <string>

#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/XmlValues.h"
#include "ST/files/iFile.h"

using QAL::AssignText;
using QAL::Trace;
using QAL::WriteInt;
using QAL::ifile;

namespace GAME {

namespace {

enum class Place {
    First,     // the root's first child, whatever its name
    Member,    // next entry of its group
    Single,    // the group element itself
    Unwritten  // like Single, but absent from the default file
};

struct ResourceEntry {
    Place place;
    const char* group;
    const char* name;
    const char* file;
    char* RESOURCE_NAMES::*name_;
    int RESOURCE_NAMES::*space = nullptr;
    int spaceDefault = 0;
};

// In file order; the reader depends on it.
const ResourceEntry kResourceEntries[] = {
    {Place::First, nullptr, "progress_file", "Progress.xml", &RESOURCE_NAMES::C_NAME_PROGRESS_FILE},
    {Place::Member, "fonts", "big_font", "Font_big.fnt", &RESOURCE_NAMES::chFONT_BIG, &RESOURCE_NAMES::FONT_SPACE_BIG, -8},
    {Place::Member, "fonts", "font", "PuzzleComix.fnt", &RESOURCE_NAMES::chFONT_COMIX, &RESOURCE_NAMES::FONT_SPACE_SMALL, -6},
    {Place::Member, "fonts", "font_loading", "Font_big.fnt", &RESOURCE_NAMES::chFONT_LOADING, &RESOURCE_NAMES::FONT_SPACE_LOADING, -8},
    {Place::Member, "fonts", "font_expense", "numbers.fnt", &RESOURCE_NAMES::chFONT_EXPENSE, &RESOURCE_NAMES::FONT_SPACE_EXPENSE, -8},
    {Place::Member, "packs", "loading_pack", "DATA/loading", &RESOURCE_NAMES::C_NAME_PACK_LOADING},
    {Place::Member, "packs", "menu_pack", "DATA/menu", &RESOURCE_NAMES::C_NAME_PACK_MENU},
    {Place::Member, "packs", "book_pack", "DATA/book", &RESOURCE_NAMES::C_NAME_PACK_BOOK},
    {Place::Member, "packs", "level_pack", "DATA/level", &RESOURCE_NAMES::C_NAME_PACK_LEVEL},
    {Place::Member, "packs", "pocket_pack", "DATA/pocket", &RESOURCE_NAMES::C_NAME_PACK_POCKET},
    {Place::Member, "packs", "gui_pack", "DATA/gui", &RESOURCE_NAMES::C_NAME_PACK_GUI},
    {Place::Member, "packs", "trofei_pack", "DATA/trofei", &RESOURCE_NAMES::C_NAME_PACK_TROFEI},
    {Place::Member, "packs", "effects_pack", "DATA/effects", &RESOURCE_NAMES::C_NAME_PACK_EFFECTS},
    {Place::Member, "packs", "fonts_pack", "DATA/fonts", &RESOURCE_NAMES::C_NAME_PACK_FONTS},
    {Place::Member, "packs", "music_pack", "DATA/music", &RESOURCE_NAMES::C_NAME_PACK_MUSIC},
    {Place::Member, "packs", "pre_pack", "DATA/pre", &RESOURCE_NAMES::C_NAME_PACK_IMAGE_PREV},
    {Place::Member, "packs", "low_pack", "DATA/low", &RESOURCE_NAMES::C_NAME_PACK_IMAGE_SMAL},
    {Place::Member, "packs", "hi_pack", "DATA/hi", &RESOURCE_NAMES::C_NAME_PACK_IMAGE_BIG},
    {Place::Member, "packs", "mid_pack", "DATA/mid", &RESOURCE_NAMES::C_NAME_PACK_IMAGE_MED},
    {Place::Member, "main_screen", "up_panel", "up_panel.png", &RESOURCE_NAMES::chMAIN_MENU_UP_PANELKA},
    {Place::Member, "main_screen", "menu_panel", "menu_panel.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA},
    {Place::Member, "main_screen", "button_top", "top_button.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA_TOP},
    {Place::Member, "main_screen", "button_trophy", "trophy_button.png", &RESOURCE_NAMES::chBUTTONTROP},
    {Place::Member, "main_screen", "button_compleat", "compleate_button.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA_SCORE},
    {Place::Member, "main_screen", "button_play", "play_button.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA_PLAY},
    {Place::Member, "main_screen", "button_cut", "cut_button.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA_CUT},
    {Place::Member, "main_screen", "button_exit", "exit_button.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA_EXIT},
    {Place::Member, "main_screen", "button_settings", "settings_button.png", &RESOURCE_NAMES::chMAIN_MENU_DWN_PANELKA_OPTIONS},
    {Place::Member, "main_screen", "border", "Border.png", &RESOURCE_NAMES::chMAIN_MENU_BORDER},
    {Place::Member, "main_screen", "pencils", "left_corner.png", &RESOURCE_NAMES::chMAIN_MENU_LEFT_CORNER},
    {Place::Member, "main_screen", "USB_flash_drive", "right_corner.png", &RESOURCE_NAMES::chMAIN_MENU_RIGHT_CORNER},
    {Place::Member, "main_screen", "white_plain", "white_plain.png", &RESOURCE_NAMES::chWhitePlain},
    {Place::Member, "main_screen", "shadow", "QSadow.png", &RESOURCE_NAMES::chQShadow},
    {Place::Member, "main_screen", "save_delete", "button_trash.png", &RESOURCE_NAMES::chGUI_BUTTON_TRASH},
    {Place::Member, "main_screen", "next_page", "button_right.png", &RESOURCE_NAMES::chGUI_BUTTON_SAVE_RIGHT},
    {Place::Member, "main_screen", "prev_page", "button_left.png", &RESOURCE_NAMES::chGUI_BUTTON_SAVE_LEFT},
    {Place::Member, "main_screen", "linoleum", "lenolium.jpg", &RESOURCE_NAMES::chMAIN_MENU_LENOLIUM},
    {Place::Member, "particle", "snow", "1trackbar_but.png", &RESOURCE_NAMES::chPARTIC_SNOW_CURSOR},
    {Place::Member, "particle", "blow", "cursor_stars1.png", &RESOURCE_NAMES::chPARTIC_BLOW_CURSOR},
    {Place::Member, "particle", "bonus", "bonus.png", &RESOURCE_NAMES::chBONUS},
    {Place::Member, "particle", "ice", "ice_piece.png", &RESOURCE_NAMES::chPARTIC_ICE_PIECE},
    {Place::Member, "book", "b1_1", "1-1.png", &RESOURCE_NAMES::chBOOK_1_1},
    {Place::Member, "book", "b1_2", "1-2.png", &RESOURCE_NAMES::chBOOK_1_2},
    {Place::Member, "book", "b1_3", "1-3.png", &RESOURCE_NAMES::chBOOK_1_3},
    {Place::Member, "book", "b2_1", "2-1.png", &RESOURCE_NAMES::chBOOK_2_1},
    {Place::Member, "book", "b2_2", "2-2.png", &RESOURCE_NAMES::chBOOK_2_2},
    {Place::Member, "book", "b2_3", "2-3.png", &RESOURCE_NAMES::chBOOK_2_3},
    {Place::Member, "book", "b3_1", "3-1.png", &RESOURCE_NAMES::chBOOK_3_1},
    {Place::Member, "book", "b3_2", "3-2.png", &RESOURCE_NAMES::chBOOK_3_2},
    {Place::Member, "book", "b3_3", "3-3.png", &RESOURCE_NAMES::chBOOK_3_3},
    {Place::Member, "book", "b4_1", "4-1.png", &RESOURCE_NAMES::chBOOK_4_1},
    {Place::Member, "book", "b4_2", "4-2.png", &RESOURCE_NAMES::chBOOK_4_2},
    {Place::Member, "book", "b4_3", "4-3.png", &RESOURCE_NAMES::chBOOK_4_3},
    {Place::Member, "book", "b5_1", "5-1.png", &RESOURCE_NAMES::chBOOK_5_1},
    {Place::Member, "book", "b5_2", "5-2.png", &RESOURCE_NAMES::chBOOK_5_2},
    {Place::Member, "book", "b5_3", "5-3.png", &RESOURCE_NAMES::chBOOK_5_3},
    {Place::Single, "cursor", nullptr, "Cursor.png", &RESOURCE_NAMES::chCURNAME},
    {Place::Single, "gallery_button", nullptr, "gallery_button.png", &RESOURCE_NAMES::chGALLERY_BUTTON},
    {Place::Member, "gui", "ok_button", "button_ok.png", &RESOURCE_NAMES::chBUTTON_OK},
    {Place::Member, "gui", "cancel_button", "button_cancel.png", &RESOURCE_NAMES::chBUTTON_CANCEL},
    {Place::Member, "gui", "flat", "button_flat.png", &RESOURCE_NAMES::chBUTTONFLAT},
    {Place::Member, "gui", "slider_plus", "slider_right.png", &RESOURCE_NAMES::chBUTTONPLUS},
    {Place::Member, "gui", "slider_minus", "slider_left.png", &RESOURCE_NAMES::chBUTTONMINUS},
    {Place::Member, "gui", "slider", "slider_3.png", &RESOURCE_NAMES::chPTNS_GM_SLIDER},
    {Place::Member, "gui", "check_box", "checkbox_button.png", &RESOURCE_NAMES::chPTNS_GM_CHBOX},
    {Place::Member, "gui", "window_mini", "window_mini.png", &RESOURCE_NAMES::chWINDOWMINI},
    {Place::Member, "gui", "window", "window_standart.png", &RESOURCE_NAMES::chSTBACK},
    {Place::Member, "window_trophy", "back", "trofi_fon.png", &RESOURCE_NAMES::chTROFEIPIC},
    {Place::Member, "window_trophy", "magnifer", "zoom.png", &RESOURCE_NAMES::chMagnifer},
    {Place::Member, "window_trophy", "file_extemsion", ".png", &RESOURCE_NAMES::chTEXT_TROFEI_EXTENSION},
    {Place::Member, "window_trophy", "collector", "trofi_sobiratel", &RESOURCE_NAMES::chTEXT_TROFEI_COLLECTOR_PATH},
    {Place::Member, "window_trophy", "jigsaw_master", "trofi_master", &RESOURCE_NAMES::chTEXT_TROFEI_JIGSAW_MASTER_PATH},
    {Place::Member, "window_trophy", "endurence", "trofi_terpenie", &RESOURCE_NAMES::chTEXT_TROFEI_ENDURANCE_PATH},
    {Place::Member, "window_trophy", "meditation", "trofi_meditaciya", &RESOURCE_NAMES::chTEXT_TROFEI_MEDITATION_PATH},
    {Place::Member, "window_trophy", "inconstancy", "trofi_nepostoyanstvo", &RESOURCE_NAMES::chTEXT_TROFEI_BICH_PATH},
    {Place::Member, "window_trophy", "sage", "trofi_mudrec", &RESOURCE_NAMES::chTEXT_TROFEI_SAGE_PATH},
    {Place::Member, "window_trophy", "lord", "trofi_povelitel.png", &RESOURCE_NAMES::chTEXT_TROFEI_OVERLORD_PATH},
    {Place::Member, "window_liders", "back", "liderboard_fon.png", &RESOURCE_NAMES::chLIDERPIC},
    {Place::Member, "window_liders", "table", "liderboard_tablica.png", &RESOURCE_NAMES::chLIDERTABLE},
    {Place::Member, "window_liders", "under_table", "under_table.png", &RESOURCE_NAMES::chLIDERUNDER},
    {Place::Member, "window_change_player", "back", "players_fon.png", &RESOURCE_NAMES::chPLAYPLAYERS},
    {Place::Member, "window_change_player", "item", "players_stroke.png", &RESOURCE_NAMES::chPLAYERSSTROKE},
    {Place::Member, "window_change_player", "list_back", "Names_back.jpg", &RESOURCE_NAMES::chPLAYERSBACK},
    {Place::Member, "window_change_player", "edit_box", "edit_name_box.png", &RESOURCE_NAMES::chEDITBOX},
    {Place::Member, "window_settings", "violin", "violin.png", &RESOURCE_NAMES::chVIOLIN},
    {Place::Member, "window_settings", "gear", "gear.png", &RESOURCE_NAMES::chGEAR},
    {Place::Member, "window_settings", "fortepiano", "fortepiano.png", &RESOURCE_NAMES::chFORTEPIANO},
    {Place::Single, "window_scores", nullptr, "score_fon.png", &RESOURCE_NAMES::chSCOREFON},
    {Place::Single, "window_change_resolution", nullptr, "select_fon.png", &RESOURCE_NAMES::chRESOLUTION_FON},
    {Place::Single, "change_puzzle_screen", nullptr, "check_rotate.png", &RESOURCE_NAMES::chPTNS_GM_CHBOX_ROT},
    {Place::Single, "exit_question", nullptr, "ExitQ.png", &RESOURCE_NAMES::chEXITQ},
    {Place::Single, "save_question", nullptr, "window_save_fon.png", &RESOURCE_NAMES::chSAVELOGO},
    {Place::Single, "choice_color_back", nullptr, "window_standart_2_2.png", &RESOURCE_NAMES::chFrontColor},
    {Place::Single, "up_score_punel", nullptr, "score_panel.png", &RESOURCE_NAMES::chUP_SCORE_PANEL},
    {Place::Single, "change_player", nullptr, "change_player.png", &RESOURCE_NAMES::chCHANGE_PLAYER},
    {Place::Unwritten, "fs1", nullptr, "", &RESOURCE_NAMES::C_SPLASH_LOGO1},
    {Place::Unwritten, "fs2", nullptr, "", &RESOURCE_NAMES::C_SPLASH_LOGO2},
    {Place::Single, "rotation_text", nullptr, "rotation_text.png", &RESOURCE_NAMES::chROTATION_TEXT},
    {Place::Member, "play_panel", "panel", "PlayPanel.png", &RESOURCE_NAMES::chGAME_PLAY_PANEL},
    {Place::Member, "play_panel", "exit", "exit_button.png", &RESOURCE_NAMES::chBUTTONDOOR},
    {Place::Member, "play_panel", "frame", "button_ghost.png", &RESOURCE_NAMES::chBUTTONFRAME},
    {Place::Member, "play_panel", "hint", "button_hint.png", &RESOURCE_NAMES::chBUTTONHELP},
    {Place::Member, "play_panel", "image", "button_image.png", &RESOURCE_NAMES::chBUTTONFLY},
    {Place::Member, "play_panel", "sort", "button_sort.png", &RESOURCE_NAMES::chBUTTONSORT},
    {Place::Member, "play_panel", "magnifer", "button_magnifier.png", &RESOURCE_NAMES::chBUTTONMAG},
    {Place::Member, "play_panel", "border", "button_border.png", &RESOURCE_NAMES::chBUTTONBORDER},
    {Place::Member, "play_panel", "settings", "settings_button.png", &RESOURCE_NAMES::chBUTTONSETTINGS},
    {Place::Member, "fly_frame", "x1", "x1_button.png", &RESOURCE_NAMES::chX1},
    {Place::Member, "fly_frame", "x2", "x2_button.png", &RESOURCE_NAMES::chX2},
    {Place::Member, "fly_frame", "x3", "x3_button.png", &RESOURCE_NAMES::chX3},
    {Place::Member, "fly_frame", "close", "close_button.png", &RESOURCE_NAMES::chX},
    {Place::Member, "pocket", "button", "button_pocket.png", &RESOURCE_NAMES::chBTNPOCKET},
    {Place::Member, "pocket", "p2_1", "pocket2-1.png", &RESOURCE_NAMES::chPOCKETTILEH},
    {Place::Member, "pocket", "p1_2", "pocket1-2.png", &RESOURCE_NAMES::chPOCKETTILEW},
    {Place::Member, "pocket", "p1_1", "pocket1-1.png", &RESOURCE_NAMES::chPOCKETTILEWH},
    {Place::Member, "pocket", "p2_2", "pocket2-2.png", &RESOURCE_NAMES::chPOCKETFIX},
    {Place::Member, "level_win", "complit", "complit_tablica.png", &RESOURCE_NAMES::chWINPIC},
    {Place::Member, "level_win", "replay", "button_replay.png", &RESOURCE_NAMES::chBUTTON_REPLAY},
    {Place::Member, "level_win", "rot_yes", "complit_rotation.png", &RESOURCE_NAMES::chROT_YES},
    {Place::Member, "level_win", "rot_no", "complit_no_rotation.png", &RESOURCE_NAMES::chROT_NO},
    {Place::Member, "loading_screen", "background", "loadwin.png", &RESOURCE_NAMES::chLOADBACK},
    {Place::Member, "loading_screen", "gear", "Loading.png", &RESOURCE_NAMES::chLOADSPR},
    {Place::Member, "author_screen", "blue_pic", "avtor_fon.png", &RESOURCE_NAMES::chAUTOR_PIC},
    {Place::Member, "faq_screen", "mouse", "windows_FAQ_fon2.png", &RESOURCE_NAMES::chFAQ_MOUSE},
    {Place::Member, "faq_screen", "pocket", "windows_FAQ_fon1.png", &RESOURCE_NAMES::chFAQ_POCKET},
    {Place::Member, "faq_screen", "mouse_2", "windows_FAQ_fon3.png", &RESOURCE_NAMES::chFAQ_MOUSE_2},
    {Place::Member, "sound", "button_disabled", "button_disabled.ogg", &RESOURCE_NAMES::chSND_BUTTON_DISABLED},
    {Place::Member, "sound", "button_over", "button_over.ogg", &RESOURCE_NAMES::chSND_BUTTON_OVER},
    {Place::Member, "sound", "button_play_press", "button_play_press.ogg", &RESOURCE_NAMES::chSND_BUTTON_PLAY},
    {Place::Member, "sound", "button_press", "button_press.ogg", &RESOURCE_NAMES::chSND_BUTTON},
    {Place::Member, "sound", "close_pocket", "close_pocket.ogg", &RESOURCE_NAMES::chSND_CLOSE_POCKET},
    {Place::Member, "sound", "element_arrive", "element_arrive.ogg", &RESOURCE_NAMES::chSND_EL_ARRIVE},
    {Place::Member, "sound", "element_connection_high", "element_connection_high.ogg", &RESOURCE_NAMES::chSND_CON_HI},
    {Place::Member, "sound", "element_connection_med", "element_connection_med.ogg", &RESOURCE_NAMES::chSND_CON_MID},
    {Place::Member, "sound", "element_connection_low", "element_connection_low.ogg", &RESOURCE_NAMES::chSND_CON_LOW},
    {Place::Member, "sound", "element_pickup", "element_pickup.ogg", &RESOURCE_NAMES::chSND_EL_PICK_UP},
    {Place::Member, "sound", "element_put", "element_put.ogg", &RESOURCE_NAMES::chSND_EL_PUT},
    {Place::Member, "sound", "element_rotation", "element_rotation.ogg", &RESOURCE_NAMES::chSND_EL_ROTATION},
    {Place::Member, "sound", "element_rotation_wrong", "element_rotation_wrong.ogg", &RESOURCE_NAMES::chSND_EL_ROTAION_WRONG},
    {Place::Member, "sound", "game_01", "game_01.ogg", &RESOURCE_NAMES::chSND_BACK_1},
    {Place::Member, "sound", "game_02", "game_02.ogg", &RESOURCE_NAMES::chSND_BACK_2},
    {Place::Member, "sound", "groups_arrive", "groups_arrive.ogg", &RESOURCE_NAMES::chSND_GROUP_ARRIVE},
    {Place::Member, "sound", "gui_click", "gui_click.ogg", &RESOURCE_NAMES::chSND_GUI_CLICK},
    {Place::Member, "sound", "level_win", "level_win.ogg", &RESOURCE_NAMES::chSND_LEVEL_WIN},
    {Place::Member, "sound", "puzzle_over", "puzzle_over.ogg", &RESOURCE_NAMES::chSND_PUZZLE_OVER},
    {Place::Member, "sound", "puzzle_selection", "puzzle_selection.ogg", &RESOURCE_NAMES::chSND_PUZZLE_SELECTION},
    {Place::Member, "sound", "tools_hint", "tools_hint.ogg", &RESOURCE_NAMES::chSND_TOOL_HINT},
    {Place::Member, "sound", "tools_sort", "tools_sort.ogg", &RESOURCE_NAMES::chSND_TOOL_SORT},
    {Place::Member, "sound", "use_pocket", "use_pocket.ogg", &RESOURCE_NAMES::chSND_USE_POCKET},
    {Place::Member, "sound", "window_close", "window_close.ogg", &RESOURCE_NAMES::chSND_WINDOW_CLOSE},
    {Place::Member, "sound", "window_open", "window_open.ogg", &RESOURCE_NAMES::chSND_WINDOW_OPEN},
    {Place::Member, "sound", "tools_on", "tools_on.ogg", &RESOURCE_NAMES::chSND_TOOL_ON},
    {Place::Member, "sound", "tools_off", "tools_off.ogg", &RESOURCE_NAMES::chSND_TOOL_OFF},
};
pugi::xml_node FirstElement(const pugi::xml_node& parent)
{
    pugi::xml_node node = parent.first_child();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

pugi::xml_node NextElement(const pugi::xml_node& node)
{
    pugi::xml_node next = node.next_sibling();
    while (next && next.type() != pugi::node_element)
        next = next.next_sibling();
    return next;
}

// True when e continues the group of the entry before it.
bool ContinuesGroup(const ResourceEntry* previous, const ResourceEntry& e)
{
    return previous != nullptr && previous->place == Place::Member && e.place == Place::Member &&
           std::strcmp(previous->group, e.group) == 0;
}

// The element that holds e's value; member is the group cursor.
pugi::xml_node Locate(const pugi::xml_node& root, const ResourceEntry* previous, const ResourceEntry& e,
                      pugi::xml_node& member)
{
    switch (e.place) {
    case Place::First:
        return FirstElement(root);
    case Place::Member:
        member = ContinuesGroup(previous, e) ? NextElement(member) : FirstElement(root.child(e.group));
        return member;
    case Place::Single:
    case Place::Unwritten:
        break;
    }
    return root.child(e.group);
}

void ReadEntry(const pugi::xml_node& node, const ResourceEntry& e, RESOURCE_NAMES& names)
{
    AssignText(names.*e.name_, node.attribute("var").value());
    // Added once per letter drawn.
    if (e.space != nullptr)
        names.*e.space = QAL::ReadSpan(node.attribute("space"));
}

// The element a default entry is written to; null when it is not written.
pugi::xml_node Append(pugi::xml_node& root, const ResourceEntry* previous, const ResourceEntry& e,
                      pugi::xml_node& group)
{
    switch (e.place) {
    case Place::First:
        return root.append_child(e.name);
    case Place::Member:
        if (!ContinuesGroup(previous, e))
            group = root.append_child(e.group);
        return group.append_child(e.name);
    case Place::Single:
        return root.append_child(e.group);
    case Place::Unwritten:
        break;
    }
    return {};
}

void WriteEntry(pugi::xml_node node, const ResourceEntry& e)
{
    if (!node)
        return;
    node.append_attribute("var") = e.file;
    if (e.space != nullptr)
        WriteInt(node.append_attribute("space"), e.spaceDefault);
}

} // namespace

RESOURCE_NAMES::~RESOURCE_NAMES()
{
    for (const ResourceEntry& e : kResourceEntries)
        delete[] (this->*e.name_);
}

void DefaultResource(pugi::xml_document& doc)
{
    doc.reset();
    pugi::xml_node root = doc.append_child("resource");
    pugi::xml_node group;
    const ResourceEntry* previous = nullptr;
    for (const ResourceEntry& e : kResourceEntries) {
        WriteEntry(Append(root, previous, e, group), e);
        previous = &e;
    }
}

bool SaveDefaultResource()
{
    Trace("SAVE_DEFAULT_RESOURCE ...");
    Trace(ifile.GetCurrentDir());
    pugi::xml_document doc;
    DefaultResource(doc);
    // No indentation: one element per line.
    const bool saved = QAL::AtomicFile::WriteXml("resource.xml", doc, "", pugi::format_indent | pugi::format_write_bom);
    Trace(saved ? "SAVE_DEFAULT_RESOURCE   OK" : "SAVE_DEFAULT_RESOURCE   FAILED");
    return saved;
}

void ReadResource(const pugi::xml_document& doc, RESOURCE_NAMES& names)
{
    const pugi::xml_node root = doc.document_element();
    pugi::xml_node member;
    const ResourceEntry* previous = nullptr;
    int missing = 0;
    for (const ResourceEntry& e : kResourceEntries) {
        const pugi::xml_node node = Locate(root, previous, e, member);
        if (!node && e.place != Place::Unwritten)
            ++missing;
        ReadEntry(node, e, names);
        previous = &e;
    }
    // Entries are taken by position, so a removed line shifts the names after
    // it within its group: this is all that can be said about it.
    if (missing > 0)
        Trace("resource.xml has " + std::to_string(missing) + (missing == 1 ? " entry" : " entries") +
              " fewer than expected");
    Trace(std::string(names.chMAIN_MENU_LEFT_CORNER) + "  " + std::to_string(std::strlen(names.chMAIN_MENU_LEFT_CORNER)));
}

} // namespace GAME
