#include "ST/files/StringTable.h"
#include "ST/files/AtomicFile.h"

#include <cstring>
#include <string>

#include "ST/core/Trace.h"
#include "ST/files/EnglishStrings.h"
#include "ST/files/FormatCheck.h"
#include "ST/files/XmlValues.h"

std::string chWND_NAME;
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
char* chTEXT_BOOK_OWN = nullptr;
char* chTEXT_BOOK_OWN_EMPTY = nullptr;
char* chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES = nullptr;
char* chTEXT_CHANGE_PLAYER = nullptr;
char* chTEXT_FRAME_COLLECTED = nullptr;
char* chTEXT_SAVE_FAILED = nullptr;
char* chTEXT_RECOVERY_FAILED = nullptr;
char* chTEXT_SETTINGS_FAILED = nullptr;
char* chTEXT_PICTURE_GONE = nullptr;
char* chTEXT_ALREADY_RUNNING = nullptr;
char* chTEXT_SETTINGS_LANGUAGE = nullptr;
char* chTEXT_LANGUAGE_NEXT_START = nullptr;
char* chTEXT_PLAYER_NAME_REFUSED = nullptr;
char* chTEXT_PLAYER_NAME_TAKEN = nullptr;
char* chTEXT_AUTHORS_SOURCES = nullptr;
char* chTEXT_AUTHORS_SOURCES_BUTTON = nullptr;
char* chTEXT_AUTHORS_MORE = nullptr;

char* chTEXT_SETTINGS_GAME_FAST_COLLECTOR = nullptr;
char* chTEXT_COPYRIGHT1 = nullptr;
int COPYRIGHT_POS_X = 0;
int COPYRIGHT_POS_Y = 0;
char* chTEXT_COPYRIGHT2 = nullptr;
int COPYRIGHT_TITLE_POS_X = 0;
int COPYRIGHT_TITLE_POS_Y = 0;

using QAL::AssignText;
using QAL::FormatFits;
using QAL::LANGUAGE;
using QAL::Trace;

namespace {

struct StringEntry {
    const char* key;
    char** global;     // null: written, never read
    const char* text;  // the default, and the arguments it is drawn with
    // Added after strings.xml files were already out: a file without the
    // element gets the default instead of an empty text.
    bool defaultWhenMissing = false;
};

// In file order.
const StringEntry kStrings[] = {
    {"main_header", &chTEXT_MAIN_HEADER, "Добро пожаловать, %s !"},
    {"settings_header", &chTEXT_SETTINGS_GAME_HEADER, "Настройки"},
    {"game_music", &chTEXT_SETTINGS_GAME_MUSIC, "Громкость музыки"},
    {"game_sound", &chTEXT_SETTINGS_GAME_SOUND, "Громкость звука"},
    {"game_cursor", &chTEXT_SETTINGS_GAME_CURSOR, "Игровые курсоры"},
    {"game_background", &chTEXT_SETTINGS_GAME_BACKGROUND, "Цвет заднего фона"},
    {"score_board_header", &chTEXT_SCORE_BOARD_HEADER, "Достижения"},
    {"score_board_item_score", &chTEXT_SCORE_BOARD_ITEM_SCORE, "Очки:\t\t\t%i"},
    {"score_board_item_piece", &chTEXT_SCORE_BOARD_ITEM_PIECE, "Частей:\t%i"},
    {"score_board_item_time", &chTEXT_SCORE_BOARD_ITEM_TIME, "Время:\t\t%0*i:%0*i"},
    {"score_board_item_time_h", &chTEXT_SCORE_BOARD_ITEM_TIME_H, "Время:\t\t%0*i:%0*i:%0*i"},
    {"down_panelka_options", &chTEXT_DWNPANELKA_OPTIONS, "Настройки"},
    {"down_panelka_score", &chTEXT_DWNPANELKA_SCORS, "Достижения"},
    {"down_panelka_play", &chTEXT_DWNPANELKA_PLAY, "Играть"},
    {"down_panelka_change", &chTEXT_DWNPANELKA_CHANGE, "Изменить"},
    {"down_panelka_exit", &chTEXT_DWNPANELKA_EXIT, "Выход"},
    {"down_panelka_top", &chTEXT_DWNPANELKA_TOP, "Лучшие"},
    {"down_panelka_trofy", &chTEXT_DWNPANELKA_TROFEI, "Трофеи"},
    {"lider_board_header", &chTEXT_LIDER_BOARD_HEADER, "Лучшие"},
    {"default_player_name", &chTEXT_DEFAULT_NAME, "Игрок"},
    {"trofey_board_header", &chTEXT_TROFEI_BOARD_HEADER, "Трофеи"},
    {"player_selection_add", &chTEXT_PLAYER_SELECTION_ADD, "Добавить"},
    {"player_selection_del", &chTEXT_PLAYER_SELECTION_DEL, "Удалить"},
    {"new_player_header", &chTEXT_NEW_PLAYER_HEADER, "Новый игрок"},
    {"new_player_please", &chTEXT_NEW_PLAYER_PLEASE, "Пожалуйста, введите ваше имя"},
    {"dialog_win_header_1", &chTEXT_DIALOG_WIN_HEADER_1, "Поздравляем!"},
    {"dialog_win_header_2", &chTEXT_DIALOG_WIN_HEADER_2, "Вы собрали пазл"},
    {"dialog_win_replay", &chTEXT_DIALOG_WIN_REPEAT, "Собрать снова"},
    {"dialog_win_close", &chTEXT_DIALOG_WIN_RETURN, "Завершить"},
    {"dialog_win_score", &chTEXT_DIALOG_WIN_SCORE, "Очки"},
    {"dialog_win_time", &chTEXT_DIALOG_WIN_TIME, "Время"},
    {"dialog_win_yes", &chTEXT_DIALOG_WIN_YES, "Да"},
    {"dialog_win_no", &chTEXT_DIALOG_WIN_NO, "Нет"},
    {"dialog_win_rot", &chTEXT_DIALOG_WIN_ROTATION, "Поворот"},
    {"dialog_win_count_piece", &chTEXT_DIALOG_WIN_AMOUNT, "Пазлы"},
    {"dialog_select_resolution_header", &chTEXT_DIALOG_SELECT_RESOLUTION_HEADER, "Выбор разрешения"},
    {"dialog_select_resolution_FS", &chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN, "На весь экран"},
    {"dialog_select_resolution_xga", &chTEXT_DIALOG_SELECT_RESOLUTION_XGA, "1024x768"},
    {"dialog_select_resolution_mac_air", &chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR, "1440x900"},
    {"dialog_select_resolution_fullHD", &chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD, "1920x1080"},
    {"dialog_select_resolution_system", &chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM, "\n(системное)"},
    {"dialog_apply_resolution", &chTEXT_DIALOG_APPLY_RESOLUTION, "Подтвердите смену разрешения"},
    {"settings_menu_header", &chTEXT_SETTINGS_MENU_HEADER, "Настройки"},
    {"settings_menu_resolution", &chTEXT_SETTINGS_MENU_RESOLUTION, "Разрешение"},
    {"settings_menu_autor", &chTEXT_SETTINGS_MENU_AUTOR, "Авторы"},
    {"change_screen_count", &chTEXT_IMG_CHANGE_SCREEN_COUNT, "Количество кусочков %i"},
    {"change_screen_distort", &chTEXT_IMG_CHANGE_SCREEN_DISTORT, "Искажение %i"},
    {"play_panel_exit", &chTEXT_PLAY_PANEL_EXIT, "Выход"},
    {"play_panel_border", &chTEXT_PLAY_PANEL_BORDER, "Граница"},
    {"play_panel_iso", &chTEXT_PLAY_PANEL_ISO, "Образ"},
    {"play_panel_help", &chTEXT_PLAY_PANEL_HELP, "Подсказка"},
    {"play_panel_fly", &chTEXT_PLAY_PANEL_FLY, "Картинка"},
    {"play_panel_sort", &chTEXT_PLAY_PANEL_SORT, "Сортировка"},
    {"play_panel_mag", &chTEXT_PLAY_PANEL_MAG, "Лупа"},
    {"play_panel_settings", &chTEXT_PLAY_PANEL_SETTINGS, "Настройки"},
    {"authors_header", &chTEXT_AUTHORS_HEADER, "Авторы"},
    {"authors_company_1", &chTEXT_AUTHORS_COMPANY_1, "Kusochki"},
    {"authors_company_2", &chTEXT_AUTHORS_COMPANY_2, "Команда Kusochki"},
    {"authors_artist", &chTEXT_AUTHORS_ARTIST, "Художник"},
    {"authors_artist_name", &chTEXT_AUTHORS_ARTIST_NAME, "Команда Kusochki"},
    {"authors_programmers", &chTEXT_AUTHORS_PROGRAMMER, "Программисты"},
    {"authors_programmers_name", &chTEXT_AUTHORS_PROGRAMMER_NAME, "Команда Kusochki"},
    {"authors_manager", &chTEXT_AUTHORS_MANAGER, "Менеджер"},
    {"authors_manager_name", &chTEXT_AUTHORS_MANAGER_NAME, "Команда Kusochki"},
    {"exit_game", &chTEXT_EXIT_GAME, "Выйти?"},
    {"save_puzzle", &chTEXT_SAVE_PUZZLE, "Сохранить пазл?"},
    {"profile_manager_header", &chTEXT_PROFILE_MANAGER_HEADER, "Игроки:"},
    {"frame_hint_count_rotate", &chTEXT_FRAME_HINT_COUNT_ROTATE, "Частей:\t\t\t\t%i\nВращение:\t"},
    {"frame_compleat", &chTEXT_FRAME_COMPLEAT, "\nСобрано:\t\t\t%i%%"},
    {"trofey_collector", &chTEXT_TROFEI_COLLECTOR, "Собиратель - можно получить за сбор \n10, 100, 1.000, 10.000, 1.000.000 частей"},
    {"trofey_jigsow_master", &chTEXT_TROFEI_JIGSAW_MASTER, "Мастер VurIro - можно получить за \n10.000, 100.000 и 1.000.000 - очков"},
    {"trofey_endurence", &chTEXT_TROFEI_ENDURANCE, "Терпеливость - можно получить за сбор \nпазла из 10, 100, 500 и 1.000 частей"},
    {"trofey_meditation", &chTEXT_TROFEI_MEDITATION, "Медитация - можно получить за \n1, 5, 10 и 50 часов игры"},
    {"trofey_inconstancy", &chTEXT_TROFEI_BICH, "Непостоянность - можно получить за сбор \n1, 5, 10 и 20 раных картнок"},
    {"trofey_sage", &chTEXT_TROFEI_SAGE, "Мудрец - можно получить за безошибочное соединение \n5, 10, 15, 30, 50 и 100 частей подряд"},
    {"trofey_lord", &chTEXT_TROFEI_OVERLORD, "Повелитель VurIro - можно получить за сбор пазла \nминимум из 200 частей не пользуяюсь никакими\nподсказками, сортировками или карманом"},
    {"trofey_collector_header", &chTEXT_TROFEI_COLLECTOR_HEADER, "Собиратель"},
    {"trofey_jigsow_master_header", &chTEXT_TROFEI_JIGSAW_MASTER_HEADER, "Мастер VurIro"},
    {"trofey_endurence_header", &chTEXT_TROFEI_ENDURANCE_HEADER, "Терпеливость"},
    {"trofey_meditation_header", &chTEXT_TROFEI_MEDITATION_HEADER, "Медитация"},
    {"trofey_inconstancy_header", &chTEXT_TROFEI_BICH_HEADER, "Непостоянность"},
    {"trofey_sage_header", &chTEXT_TROFEI_SAGE_HEADER, "Мудрец"},
    {"trofey_lord_header", &chTEXT_TROFEI_OVERLORD_HEADER, "Повелитель VurIro"},
    {"score_up", &chTEXT_PUZZLE_SCORE_UP, "счёт: %i"},
    {"faq_header", &chTEXT_FAQ_HEADER, "Подсказка"},
    {"faq_about_mouse_rotation", &chTEXT_FAQ_MOUSE, "Для поворота элемента\nиспользуйте правую\nкнопку мыши."},
    {"faq_about_mouse_no_rot", &chTEXT_FAQ_MOUSE_ROTATION, "Чтобы переместить элемент,\nщелкните на нем левой кнопкой\nмыши, затем перенесите его \nв нужное место."},
    {"faq_about_pocket", &chTEXT_FAQ_POCKET, "В верхнем левом углу экрана \nнаходится карман, в который\nможно складывать элементы, для\nосвобождения места на игровой\nобласти при сборе пазла."},
    {"book_category_0", &chTEXT_BOOK_0, "Пазлы 1"},
    {"book_category_1", &chTEXT_BOOK_1, "Пазлы 2"},
    {"book_category_2", &chTEXT_BOOK_2, "Пазлы 3"},
    {"book_category_3", &chTEXT_BOOK_3, "Пазлы 4"},
    {"book_category_4", &chTEXT_BOOK_4, "Пазлы 5"},
    {"book_category_save", &chTEXT_BOOK_SAVE, "Сохранения"},
    {"book_category_own", &chTEXT_BOOK_OWN, "Мои фото", true},
    {"book_own_empty", &chTEXT_BOOK_OWN_EMPTY, "Положите фотографии (JPEG, PNG, WebP)\nв папку\n%s\nили перетащите файл в окно игры.", true},
    {"other_resolution", &chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES, "Этот пазл собирался с другим разрешением\nвозможно текущие размеры экрана не \nсоответствуют настройкам картинки.\nПродолжить?"},
    {"change_player", &chTEXT_CHANGE_PLAYER, "Выбор игрока"},
    {"frame_collected", &chTEXT_FRAME_COLLECTED, "Собрано", true},
    {"player_name_refused", &chTEXT_PLAYER_NAME_REFUSED, "Такое имя нельзя взять", true},
    {"player_name_taken", &chTEXT_PLAYER_NAME_TAKEN, "Это имя уже занято", true},
    {"authors_sources", &chTEXT_AUTHORS_SOURCES, "Работы других авторов", true},
    {"authors_sources_button", &chTEXT_AUTHORS_SOURCES_BUTTON, "Источники", true},
    {"authors_more", &chTEXT_AUTHORS_MORE, "Далее", true},
    {"delete_save", &chTEXT_DELETE_SAVE, "Удалить сохранение?", true},
    {"save_failed", &chTEXT_SAVE_FAILED, "Пазл не сохранён: диск полон\nили папка игрока закрыта.\nПазл остаётся открытым.", true},
    {"recovery_failed", &chTEXT_RECOVERY_FAILED, "Запасная копия не записана:\nдиск полон или папка закрыта.\nПазл остаётся открытым.", true},
    {"settings_failed", &chTEXT_SETTINGS_FAILED, "Настройки и успехи игрока\nне сохранены: файл не записан\nили не читается.", true},
    {"picture_gone", &chTEXT_PICTURE_GONE, "Картинки этого пазла\nбольше нет в папке.", true},
    {"already_running", &chTEXT_ALREADY_RUNNING, "Игра уже запущена.", true},
    {"settings_language", &chTEXT_SETTINGS_LANGUAGE, "Язык", true},
    {"language_next_start", &chTEXT_LANGUAGE_NEXT_START, "Новый язык будет включён\nпри следующем запуске.", true},
    {"fs1", nullptr, "DATA/logo1r.png"},
    {"fs2", nullptr, "DATA/logo2r.png"},
};
// What the optional texts are drawn with: nothing.
const char kNoArguments[] = "";

// The language's built-in text of an entry. The Russian one is also what
// every text is checked against: it is drawn with the arguments it asks for.
const char* DefaultText(const StringEntry& e, LANGUAGE language)
{
    if (language == LANGUAGE::RUSSIAN)
        return e.text;
    for (const QAL::TRANSLATED_TEXT& t : QAL::EnglishStrings())
        if (std::strcmp(t.key, e.key) == 0)
            return t.text;
    return e.text;
}

// The element's text, or null when it asks for more than model is given.
const char* FittingText(const pugi::xml_node& node, const char* key, const char* model)
{
    const char* text = node.attribute("var").value();
    if (FormatFits(text, model))
        return text;
    Trace(std::string("String \"") + key + "\" asks for arguments it is not drawn with");
    return nullptr;
}

void ReadText(const pugi::xml_node& root, const StringEntry& e, LANGUAGE language)
{
    const pugi::xml_node node = root.child(e.key);
    const char* fallback = DefaultText(e, language);
    const char* text = !node && e.defaultWhenMissing ? fallback : FittingText(node, e.key, e.text);
    AssignText(*e.global, text != nullptr ? text : fallback);
}

// A positioned line that exists only when its element does.
void ReadOptionalLine(const pugi::xml_node& root, const char* key, char*& text, int& x, int& y)
{
    const pugi::xml_node node = root.child(key);
    AssignText(text, node ? FittingText(node, key, kNoArguments) : nullptr);
    // Added to the screen's middle and size where they are drawn.
    x = QAL::ReadSpan(node.attribute("x"));
    y = QAL::ReadSpan(node.attribute("y"));
}

void ReadWindowName(const pugi::xml_node& root)
{
    chWND_NAME = root.child("wnd_name").attribute("value").value();
}

} // namespace

const char* BuiltInText(const char* key, LANGUAGE language)
{
    for (const StringEntry& e : kStrings)
        if (std::strcmp(e.key, key) == 0)
            return DefaultText(e, language);
    return "";
}

void DefaultStrings(pugi::xml_document& doc, LANGUAGE language)
{
    doc.reset();
    pugi::xml_node root = doc.append_child("strings");
    for (const StringEntry& e : kStrings)
        root.append_child(e.key).append_attribute("var") = DefaultText(e, language);
}

bool SaveDefaultStrings(LANGUAGE language)
{
    pugi::xml_document doc;
    DefaultStrings(doc, language);
    return QAL::AtomicFile::WriteXml(QAL::StringsFileName(language), doc, "\t", pugi::format_default);
}

void ReadStrings(const pugi::xml_document& doc, LANGUAGE language)
{
    const pugi::xml_node root = doc.document_element();
    for (const StringEntry& e : kStrings) {
        if (e.global != nullptr)
            ReadText(root, e, language);
    }
    AssignText(chTEXT_SETTINGS_GAME_FAST_COLLECTOR, FittingText(root.child("game_fast_collector"),
                                                               "game_fast_collector", kNoArguments));
    ReadWindowName(root);
    ReadOptionalLine(root, "copyright1", chTEXT_COPYRIGHT1, COPYRIGHT_POS_X, COPYRIGHT_POS_Y);
    ReadOptionalLine(root, "copyright_title", chTEXT_COPYRIGHT2, COPYRIGHT_TITLE_POS_X, COPYRIGHT_TITLE_POS_Y);
}
