#pragma once
// strings.xml (strings_en.xml in English): every text the player sees,
// each key read by name from the attribute "var". Many are printf formats;
// see FormatCheck.h.
#include <string>

#include <pugixml.hpp>

#include "ST/files/Language.h"

namespace GAME {

// The texts of one language, filled by ReadStrings; owned copies, null
// before it runs.
struct TEXTS {
    char* chTEXT_MAIN_HEADER = nullptr;
    char* chTEXT_SETTINGS_GAME_HEADER = nullptr;
    char* chTEXT_SETTINGS_GAME_MUSIC = nullptr;
    char* chTEXT_SETTINGS_GAME_SOUND = nullptr;
    char* chTEXT_SETTINGS_GAME_CURSOR = nullptr;
    char* chTEXT_SETTINGS_GAME_BACKGROUND = nullptr;
    char* chTEXT_SCORE_BOARD_HEADER = nullptr;
    char* chTEXT_SCORE_BOARD_ITEM_SCORE = nullptr;
    char* chTEXT_SCORE_BOARD_ITEM_PIECE = nullptr;
    char* chTEXT_SCORE_BOARD_ITEM_TIME = nullptr;
    char* chTEXT_SCORE_BOARD_ITEM_TIME_H = nullptr;
    char* chTEXT_DWNPANELKA_OPTIONS = nullptr;
    char* chTEXT_DWNPANELKA_SCORS = nullptr;
    char* chTEXT_DWNPANELKA_PLAY = nullptr;
    char* chTEXT_DWNPANELKA_CHANGE = nullptr;
    char* chTEXT_DWNPANELKA_EXIT = nullptr;
    char* chTEXT_DWNPANELKA_TOP = nullptr;
    char* chTEXT_DWNPANELKA_TROFEI = nullptr;
    char* chTEXT_LIDER_BOARD_HEADER = nullptr;
    char* chTEXT_DEFAULT_NAME = nullptr;
    char* chTEXT_TROFEI_BOARD_HEADER = nullptr;
    char* chTEXT_PLAYER_SELECTION_ADD = nullptr;
    char* chTEXT_PLAYER_SELECTION_DEL = nullptr;
    char* chTEXT_NEW_PLAYER_HEADER = nullptr;
    char* chTEXT_NEW_PLAYER_PLEASE = nullptr;
    char* chTEXT_DIALOG_WIN_HEADER_1 = nullptr;
    char* chTEXT_DIALOG_WIN_HEADER_2 = nullptr;
    char* chTEXT_DIALOG_WIN_REPEAT = nullptr;
    char* chTEXT_DIALOG_WIN_RETURN = nullptr;
    char* chTEXT_DIALOG_WIN_SCORE = nullptr;
    char* chTEXT_DIALOG_WIN_TIME = nullptr;
    char* chTEXT_DIALOG_WIN_YES = nullptr;
    char* chTEXT_DIALOG_WIN_NO = nullptr;
    char* chTEXT_DIALOG_WIN_ROTATION = nullptr;
    char* chTEXT_DIALOG_WIN_AMOUNT = nullptr;
    char* chTEXT_DIALOG_SELECT_RESOLUTION_HEADER = nullptr;
    char* chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN = nullptr;
    char* chTEXT_DIALOG_SELECT_RESOLUTION_XGA = nullptr;
    char* chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR = nullptr;
    char* chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD = nullptr;
    char* chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM = nullptr;
    char* chTEXT_DIALOG_APPLY_RESOLUTION = nullptr;
    char* chTEXT_SETTINGS_MENU_HEADER = nullptr;
    char* chTEXT_SETTINGS_MENU_RESOLUTION = nullptr;
    char* chTEXT_SETTINGS_MENU_AUTOR = nullptr;
    char* chTEXT_IMG_CHANGE_SCREEN_COUNT = nullptr;
    char* chTEXT_IMG_CHANGE_SCREEN_DISTORT = nullptr;
    char* chTEXT_PLAY_PANEL_EXIT = nullptr;
    char* chTEXT_PLAY_PANEL_BORDER = nullptr;
    char* chTEXT_PLAY_PANEL_ISO = nullptr;
    char* chTEXT_PLAY_PANEL_HELP = nullptr;
    char* chTEXT_PLAY_PANEL_FLY = nullptr;
    char* chTEXT_PLAY_PANEL_SORT = nullptr;
    char* chTEXT_PLAY_PANEL_MAG = nullptr;
    char* chTEXT_PLAY_PANEL_SETTINGS = nullptr;
    char* chTEXT_AUTHORS_HEADER = nullptr;
    char* chTEXT_AUTHORS_COMPANY_1 = nullptr;
    char* chTEXT_AUTHORS_COMPANY_2 = nullptr;
    char* chTEXT_AUTHORS_ARTIST = nullptr;
    char* chTEXT_AUTHORS_ARTIST_NAME = nullptr;
    char* chTEXT_AUTHORS_PROGRAMMER = nullptr;
    char* chTEXT_AUTHORS_PROGRAMMER_NAME = nullptr;
    char* chTEXT_AUTHORS_MANAGER = nullptr;
    char* chTEXT_AUTHORS_MANAGER_NAME = nullptr;
    char* chTEXT_EXIT_GAME = nullptr;
    char* chTEXT_SAVE_PUZZLE = nullptr;
    char* chTEXT_DELETE_SAVE = nullptr;
    char* chTEXT_PROFILE_MANAGER_HEADER = nullptr;
    char* chTEXT_FRAME_HINT_COUNT_ROTATE = nullptr;
    char* chTEXT_FRAME_COMPLEAT = nullptr;
    char* chTEXT_TROFEI_COLLECTOR = nullptr;
    char* chTEXT_TROFEI_JIGSAW_MASTER = nullptr;
    char* chTEXT_TROFEI_ENDURANCE = nullptr;
    char* chTEXT_TROFEI_MEDITATION = nullptr;
    char* chTEXT_TROFEI_BICH = nullptr;
    char* chTEXT_TROFEI_SAGE = nullptr;
    char* chTEXT_TROFEI_OVERLORD = nullptr;
    char* chTEXT_TROFEI_COLLECTOR_HEADER = nullptr;
    char* chTEXT_TROFEI_JIGSAW_MASTER_HEADER = nullptr;
    char* chTEXT_TROFEI_ENDURANCE_HEADER = nullptr;
    char* chTEXT_TROFEI_MEDITATION_HEADER = nullptr;
    char* chTEXT_TROFEI_BICH_HEADER = nullptr;
    char* chTEXT_TROFEI_SAGE_HEADER = nullptr;
    char* chTEXT_TROFEI_OVERLORD_HEADER = nullptr;
    char* chTEXT_PUZZLE_SCORE_UP = nullptr;
    char* chTEXT_FAQ_HEADER = nullptr;
    char* chTEXT_FAQ_MOUSE = nullptr;
    char* chTEXT_FAQ_MOUSE_ROTATION = nullptr;
    char* chTEXT_FAQ_POCKET = nullptr;
    char* chTEXT_BOOK_0 = nullptr;
    char* chTEXT_BOOK_1 = nullptr;
    char* chTEXT_BOOK_2 = nullptr;
    char* chTEXT_BOOK_3 = nullptr;
    char* chTEXT_BOOK_4 = nullptr;
    char* chTEXT_BOOK_SAVE = nullptr;
    char* chTEXT_BOOK_OWN = nullptr;  // the tab of the player's own pictures
    char* chTEXT_BOOK_OWN_EMPTY = nullptr;  // its empty page; %s is the pictures folder
    char* chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES = nullptr;
    char* chTEXT_CHANGE_PLAYER = nullptr;
    // The mark on a finished picture in the book; a file without it reads the default.
    char* chTEXT_FRAME_COLLECTED = nullptr;

    // What the game says when a write failed: a save, the recovery file, the
    // player's record and progress; and when a picture to play has gone.
    char* chTEXT_SAVE_FAILED = nullptr;
    char* chTEXT_RECOVERY_FAILED = nullptr;
    char* chTEXT_SETTINGS_FAILED = nullptr;
    char* chTEXT_PICTURE_GONE = nullptr;
    // Said by a second copy of the game started on the same player files.
    char* chTEXT_ALREADY_RUNNING = nullptr;
    // The settings window's language row, and what it says once another is chosen.
    char* chTEXT_SETTINGS_LANGUAGE = nullptr;
    char* chTEXT_LANGUAGE_NEXT_START = nullptr;

    // Read only when present in the file; not in the default file.
    char* chTEXT_SETTINGS_GAME_FAST_COLLECTOR = nullptr;
    // Said in the new-player dialog when a name cannot be a player's, or is taken.
    char* chTEXT_PLAYER_NAME_REFUSED = nullptr;
    char* chTEXT_PLAYER_NAME_TAKEN = nullptr;
    // The credits' pages of third-party works, and their page button.
    char* chTEXT_AUTHORS_SOURCES = nullptr;
    char* chTEXT_AUTHORS_SOURCES_BUTTON = nullptr;
    char* chTEXT_AUTHORS_MORE = nullptr;
    // Credits line and its offset; null when the file has none.
    char* chTEXT_COPYRIGHT1 = nullptr;
    int COPYRIGHT_POS_X = 0;
    int COPYRIGHT_POS_Y = 0;
    // Loading-screen line and its offset; null when the file has none.
    char* chTEXT_COPYRIGHT2 = nullptr;
    int COPYRIGHT_TITLE_POS_X = 0;
    int COPYRIGHT_TITLE_POS_Y = 0;

    // The window title the file names (wnd_name), empty when it names none; the
    // entry point passes it on before setting the product name.
    std::string chWND_NAME;

    TEXTS() = default;
    ~TEXTS();
    TEXTS(const TEXTS&) = delete;
    TEXTS& operator=(const TEXTS&) = delete;
};

// The built-in text of key in the language; "" for a key the table lacks.
const char* BuiltInText(const char* key, QAL::LANGUAGE language);
// The language's default file (strings.xml for Russian).
void DefaultStrings(pugi::xml_document& doc, QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);
// Writes it into the working directory under the language's file name;
// false when that failed.
bool SaveDefaultStrings(QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);
// Fills every text from a parsed file of that language; a missing
// key reads as "". A text asking for arguments its default is not drawn with
// is replaced by the language's default (a copyright line is dropped), with
// a trace.
void ReadStrings(const pugi::xml_document& doc, TEXTS& texts, QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);

} // namespace GAME
