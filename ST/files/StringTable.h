#pragma once
// strings.xml (strings_en.xml in English): every text the player sees,
// each key read by name from the attribute "var". Many are printf formats;
// see FormatCheck.h.
// Filled by LoadConfig; texts are owned copies, null before it runs.
#include <string>

#include <pugixml.hpp>

#include "ST/files/Language.h"

extern char* chTEXT_MAIN_HEADER;
extern char* chTEXT_SETTINGS_GAME_HEADER;
extern char* chTEXT_SETTINGS_GAME_MUSIC;
extern char* chTEXT_SETTINGS_GAME_SOUND;
extern char* chTEXT_SETTINGS_GAME_CURSOR;
extern char* chTEXT_SETTINGS_GAME_BACKGROUND;
extern char* chTEXT_SCORE_BOARD_HEADER;
extern char* chTEXT_SCORE_BOARD_ITEM_SCORE;
extern char* chTEXT_SCORE_BOARD_ITEM_PIECE;
extern char* chTEXT_SCORE_BOARD_ITEM_TIME;
extern char* chTEXT_SCORE_BOARD_ITEM_TIME_H;
extern char* chTEXT_DWNPANELKA_OPTIONS;
extern char* chTEXT_DWNPANELKA_SCORS;
extern char* chTEXT_DWNPANELKA_PLAY;
extern char* chTEXT_DWNPANELKA_CHANGE;
extern char* chTEXT_DWNPANELKA_EXIT;
extern char* chTEXT_DWNPANELKA_TOP;
extern char* chTEXT_DWNPANELKA_TROFEI;
extern char* chTEXT_LIDER_BOARD_HEADER;
extern char* chTEXT_DEFAULT_NAME;
extern char* chTEXT_TROFEI_BOARD_HEADER;
extern char* chTEXT_PLAYER_SELECTION_ADD;
extern char* chTEXT_PLAYER_SELECTION_DEL;
extern char* chTEXT_NEW_PLAYER_HEADER;
extern char* chTEXT_NEW_PLAYER_PLEASE;
extern char* chTEXT_DIALOG_WIN_HEADER_1;
extern char* chTEXT_DIALOG_WIN_HEADER_2;
extern char* chTEXT_DIALOG_WIN_REPEAT;
extern char* chTEXT_DIALOG_WIN_RETURN;
extern char* chTEXT_DIALOG_WIN_SCORE;
extern char* chTEXT_DIALOG_WIN_TIME;
extern char* chTEXT_DIALOG_WIN_YES;
extern char* chTEXT_DIALOG_WIN_NO;
extern char* chTEXT_DIALOG_WIN_ROTATION;
extern char* chTEXT_DIALOG_WIN_AMOUNT;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_HEADER;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_XGA;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM;
extern char* chTEXT_DIALOG_APPLY_RESOLUTION;
extern char* chTEXT_SETTINGS_MENU_HEADER;
extern char* chTEXT_SETTINGS_MENU_RESOLUTION;
extern char* chTEXT_SETTINGS_MENU_AUTOR;
extern char* chTEXT_IMG_CHANGE_SCREEN_COUNT;
extern char* chTEXT_IMG_CHANGE_SCREEN_DISTORT;
extern char* chTEXT_PLAY_PANEL_EXIT;
extern char* chTEXT_PLAY_PANEL_BORDER;
extern char* chTEXT_PLAY_PANEL_ISO;
extern char* chTEXT_PLAY_PANEL_HELP;
extern char* chTEXT_PLAY_PANEL_FLY;
extern char* chTEXT_PLAY_PANEL_SORT;
extern char* chTEXT_PLAY_PANEL_MAG;
extern char* chTEXT_PLAY_PANEL_SETTINGS;
extern char* chTEXT_AUTHORS_HEADER;
extern char* chTEXT_AUTHORS_COMPANY_1;
extern char* chTEXT_AUTHORS_COMPANY_2;
extern char* chTEXT_AUTHORS_ARTIST;
extern char* chTEXT_AUTHORS_ARTIST_NAME;
extern char* chTEXT_AUTHORS_PROGRAMMER;
extern char* chTEXT_AUTHORS_PROGRAMMER_NAME;
extern char* chTEXT_AUTHORS_MANAGER;
extern char* chTEXT_AUTHORS_MANAGER_NAME;
extern char* chTEXT_EXIT_GAME;
extern char* chTEXT_SAVE_PUZZLE;
extern char* chTEXT_DELETE_SAVE;
extern char* chTEXT_PROFILE_MANAGER_HEADER;
extern char* chTEXT_FRAME_HINT_COUNT_ROTATE;
extern char* chTEXT_FRAME_COMPLEAT;
extern char* chTEXT_TROFEI_COLLECTOR;
extern char* chTEXT_TROFEI_JIGSAW_MASTER;
extern char* chTEXT_TROFEI_ENDURANCE;
extern char* chTEXT_TROFEI_MEDITATION;
extern char* chTEXT_TROFEI_BICH;
extern char* chTEXT_TROFEI_SAGE;
extern char* chTEXT_TROFEI_OVERLORD;
extern char* chTEXT_TROFEI_COLLECTOR_HEADER;
extern char* chTEXT_TROFEI_JIGSAW_MASTER_HEADER;
extern char* chTEXT_TROFEI_ENDURANCE_HEADER;
extern char* chTEXT_TROFEI_MEDITATION_HEADER;
extern char* chTEXT_TROFEI_BICH_HEADER;
extern char* chTEXT_TROFEI_SAGE_HEADER;
extern char* chTEXT_TROFEI_OVERLORD_HEADER;
extern char* chTEXT_PUZZLE_SCORE_UP;
extern char* chTEXT_FAQ_HEADER;
extern char* chTEXT_FAQ_MOUSE;
extern char* chTEXT_FAQ_MOUSE_ROTATION;
extern char* chTEXT_FAQ_POCKET;
extern char* chTEXT_BOOK_0;
extern char* chTEXT_BOOK_1;
extern char* chTEXT_BOOK_2;
extern char* chTEXT_BOOK_3;
extern char* chTEXT_BOOK_4;
extern char* chTEXT_BOOK_SAVE;
extern char* chTEXT_BOOK_OWN;  // the tab of the player's own pictures
extern char* chTEXT_BOOK_OWN_EMPTY;  // its empty page; %s is the pictures folder
extern char* chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES;
extern char* chTEXT_CHANGE_PLAYER;
// The mark on a finished picture in the book; a file without it reads the default.
extern char* chTEXT_FRAME_COLLECTED;

// What the game says when a write failed: a save, the recovery file, the
// player's record and progress; and when a picture to play has gone.
extern char* chTEXT_SAVE_FAILED;
extern char* chTEXT_RECOVERY_FAILED;
extern char* chTEXT_SETTINGS_FAILED;
extern char* chTEXT_PICTURE_GONE;
// Said by a second copy of the game started on the same player files.
extern char* chTEXT_ALREADY_RUNNING;
// The settings window's language row, and what it says once another is chosen.
extern char* chTEXT_SETTINGS_LANGUAGE;
extern char* chTEXT_LANGUAGE_NEXT_START;

// Read only when present in the file; not in the default file.
extern char* chTEXT_SETTINGS_GAME_FAST_COLLECTOR;
// Said in the new-player dialog when a name cannot be a player's, or is taken.
extern char* chTEXT_PLAYER_NAME_REFUSED;
extern char* chTEXT_PLAYER_NAME_TAKEN;
// The credits' pages of third-party works, and their page button.
extern char* chTEXT_AUTHORS_SOURCES;
extern char* chTEXT_AUTHORS_SOURCES_BUTTON;
extern char* chTEXT_AUTHORS_MORE;
// Credits line and its offset; null when the file has none.
extern char* chTEXT_COPYRIGHT1;
extern int COPYRIGHT_POS_X;
extern int COPYRIGHT_POS_Y;
// Loading-screen line and its offset; null when the file has none.
extern char* chTEXT_COPYRIGHT2;
extern int COPYRIGHT_TITLE_POS_X;
extern int COPYRIGHT_TITLE_POS_Y;

// The window title the file names (wnd_name), empty when it names none; the
// entry point passes it on before setting the product name.
extern std::string chWND_NAME;

// The built-in text of key in the language; "" for a key the table lacks.
const char* BuiltInText(const char* key, QAL::LANGUAGE language);
// The language's default file (strings.xml for Russian).
void DefaultStrings(pugi::xml_document& doc, QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);
// Writes it into the working directory under the language's file name;
// false when that failed.
bool SaveDefaultStrings(QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);
// Fills every global above from a parsed file of that language; a missing
// key reads as "". A text asking for arguments its default is not drawn with
// is replaced by the language's default (a copyright line is dropped), with
// a trace.
void ReadStrings(const pugi::xml_document& doc, QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);

