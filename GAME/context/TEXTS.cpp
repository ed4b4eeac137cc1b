#include "GAME/context/TEXTS.h"

#include <cstring>
#include <string>

#include "GAME/context/EnglishStrings.h"
#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/FormatCheck.h"
#include "ST/files/XmlValues.h"

using QAL::AssignText;
using QAL::FormatFits;
using QAL::LANGUAGE;
using QAL::Trace;

namespace GAME {

namespace {

struct StringEntry {
    const char* key;
    char* TEXTS::*text_;  // null: written, never read
    const char* text;  // the default, and the arguments it is drawn with
    // Added after strings.xml files were already out: a file without the
    // element gets the default instead of an empty text.
    bool defaultWhenMissing = false;
};

// In file order.
const StringEntry kStrings[] = {
    {"main_header", &TEXTS::chTEXT_MAIN_HEADER, "Добро пожаловать, %s !"},
    {"settings_header", &TEXTS::chTEXT_SETTINGS_GAME_HEADER, "Настройки"},
    {"game_music", &TEXTS::chTEXT_SETTINGS_GAME_MUSIC, "Громкость музыки"},
    {"game_sound", &TEXTS::chTEXT_SETTINGS_GAME_SOUND, "Громкость звука"},
    {"game_cursor", &TEXTS::chTEXT_SETTINGS_GAME_CURSOR, "Игровые курсоры"},
    {"game_background", &TEXTS::chTEXT_SETTINGS_GAME_BACKGROUND, "Цвет заднего фона"},
    {"score_board_header", &TEXTS::chTEXT_SCORE_BOARD_HEADER, "Достижения"},
    {"score_board_item_score", &TEXTS::chTEXT_SCORE_BOARD_ITEM_SCORE, "Очки:\t\t\t%i"},
    {"score_board_item_piece", &TEXTS::chTEXT_SCORE_BOARD_ITEM_PIECE, "Частей:\t%i"},
    {"score_board_item_time", &TEXTS::chTEXT_SCORE_BOARD_ITEM_TIME, "Время:\t\t%0*i:%0*i"},
    {"score_board_item_time_h", &TEXTS::chTEXT_SCORE_BOARD_ITEM_TIME_H, "Время:\t\t%0*i:%0*i:%0*i"},
    {"down_panelka_options", &TEXTS::chTEXT_DWNPANELKA_OPTIONS, "Настройки"},
    {"down_panelka_score", &TEXTS::chTEXT_DWNPANELKA_SCORS, "Достижения"},
    {"down_panelka_play", &TEXTS::chTEXT_DWNPANELKA_PLAY, "Играть"},
    {"down_panelka_change", &TEXTS::chTEXT_DWNPANELKA_CHANGE, "Изменить"},
    {"down_panelka_exit", &TEXTS::chTEXT_DWNPANELKA_EXIT, "Выход"},
    {"down_panelka_top", &TEXTS::chTEXT_DWNPANELKA_TOP, "Лучшие"},
    {"down_panelka_trofy", &TEXTS::chTEXT_DWNPANELKA_TROFEI, "Трофеи"},
    {"lider_board_header", &TEXTS::chTEXT_LIDER_BOARD_HEADER, "Лучшие"},
    {"default_player_name", &TEXTS::chTEXT_DEFAULT_NAME, "Игрок"},
    {"trofey_board_header", &TEXTS::chTEXT_TROFEI_BOARD_HEADER, "Трофеи"},
    {"player_selection_add", &TEXTS::chTEXT_PLAYER_SELECTION_ADD, "Добавить"},
    {"player_selection_del", &TEXTS::chTEXT_PLAYER_SELECTION_DEL, "Удалить"},
    {"new_player_header", &TEXTS::chTEXT_NEW_PLAYER_HEADER, "Новый игрок"},
    {"new_player_please", &TEXTS::chTEXT_NEW_PLAYER_PLEASE, "Пожалуйста, введите ваше имя"},
    {"dialog_win_header_1", &TEXTS::chTEXT_DIALOG_WIN_HEADER_1, "Поздравляем!"},
    {"dialog_win_header_2", &TEXTS::chTEXT_DIALOG_WIN_HEADER_2, "Вы собрали пазл"},
    {"dialog_win_replay", &TEXTS::chTEXT_DIALOG_WIN_REPEAT, "Собрать снова"},
    {"dialog_win_close", &TEXTS::chTEXT_DIALOG_WIN_RETURN, "Завершить"},
    {"dialog_win_score", &TEXTS::chTEXT_DIALOG_WIN_SCORE, "Очки"},
    {"dialog_win_time", &TEXTS::chTEXT_DIALOG_WIN_TIME, "Время"},
    {"dialog_win_yes", &TEXTS::chTEXT_DIALOG_WIN_YES, "Да"},
    {"dialog_win_no", &TEXTS::chTEXT_DIALOG_WIN_NO, "Нет"},
    {"dialog_win_rot", &TEXTS::chTEXT_DIALOG_WIN_ROTATION, "Поворот"},
    {"dialog_win_count_piece", &TEXTS::chTEXT_DIALOG_WIN_AMOUNT, "Пазлы"},
    {"dialog_select_resolution_header", &TEXTS::chTEXT_DIALOG_SELECT_RESOLUTION_HEADER, "Выбор разрешения"},
    {"dialog_select_resolution_FS", &TEXTS::chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN, "На весь экран"},
    {"dialog_select_resolution_xga", &TEXTS::chTEXT_DIALOG_SELECT_RESOLUTION_XGA, "1024x768"},
    {"dialog_select_resolution_mac_air", &TEXTS::chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR, "1440x900"},
    {"dialog_select_resolution_fullHD", &TEXTS::chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD, "1920x1080"},
    {"dialog_select_resolution_system", &TEXTS::chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM, "\n(системное)"},
    {"dialog_apply_resolution", &TEXTS::chTEXT_DIALOG_APPLY_RESOLUTION, "Подтвердите смену разрешения"},
    {"settings_menu_header", &TEXTS::chTEXT_SETTINGS_MENU_HEADER, "Настройки"},
    {"settings_menu_resolution", &TEXTS::chTEXT_SETTINGS_MENU_RESOLUTION, "Разрешение"},
    {"settings_menu_autor", &TEXTS::chTEXT_SETTINGS_MENU_AUTOR, "Авторы"},
    {"change_screen_count", &TEXTS::chTEXT_IMG_CHANGE_SCREEN_COUNT, "Количество кусочков %i"},
    {"change_screen_distort", &TEXTS::chTEXT_IMG_CHANGE_SCREEN_DISTORT, "Искажение %i"},
    {"play_panel_exit", &TEXTS::chTEXT_PLAY_PANEL_EXIT, "Выход"},
    {"play_panel_border", &TEXTS::chTEXT_PLAY_PANEL_BORDER, "Граница"},
    {"play_panel_iso", &TEXTS::chTEXT_PLAY_PANEL_ISO, "Образ"},
    {"play_panel_help", &TEXTS::chTEXT_PLAY_PANEL_HELP, "Подсказка"},
    {"play_panel_fly", &TEXTS::chTEXT_PLAY_PANEL_FLY, "Картинка"},
    {"play_panel_sort", &TEXTS::chTEXT_PLAY_PANEL_SORT, "Сортировка"},
    {"play_panel_mag", &TEXTS::chTEXT_PLAY_PANEL_MAG, "Лупа"},
    {"play_panel_settings", &TEXTS::chTEXT_PLAY_PANEL_SETTINGS, "Настройки"},
    {"authors_header", &TEXTS::chTEXT_AUTHORS_HEADER, "Авторы"},
    {"authors_company_1", &TEXTS::chTEXT_AUTHORS_COMPANY_1, "Kusochki"},
    {"authors_company_2", &TEXTS::chTEXT_AUTHORS_COMPANY_2, "Команда Kusochki"},
    {"authors_artist", &TEXTS::chTEXT_AUTHORS_ARTIST, "Художник"},
    {"authors_artist_name", &TEXTS::chTEXT_AUTHORS_ARTIST_NAME, "Команда Kusochki"},
    {"authors_programmers", &TEXTS::chTEXT_AUTHORS_PROGRAMMER, "Программисты"},
    {"authors_programmers_name", &TEXTS::chTEXT_AUTHORS_PROGRAMMER_NAME, "Команда Kusochki"},
    {"authors_manager", &TEXTS::chTEXT_AUTHORS_MANAGER, "Менеджер"},
    {"authors_manager_name", &TEXTS::chTEXT_AUTHORS_MANAGER_NAME, "Команда Kusochki"},
    {"exit_game", &TEXTS::chTEXT_EXIT_GAME, "Выйти?"},
    {"save_puzzle", &TEXTS::chTEXT_SAVE_PUZZLE, "Сохранить пазл?"},
    {"profile_manager_header", &TEXTS::chTEXT_PROFILE_MANAGER_HEADER, "Игроки:"},
    {"frame_hint_count_rotate", &TEXTS::chTEXT_FRAME_HINT_COUNT_ROTATE, "Частей:\t\t\t\t%i\nВращение:\t"},
    {"frame_compleat", &TEXTS::chTEXT_FRAME_COMPLEAT, "\nСобрано:\t\t\t%i%%"},
    {"trofey_collector", &TEXTS::chTEXT_TROFEI_COLLECTOR, "Собиратель - можно получить за сбор \n10, 100, 1.000, 10.000, 1.000.000 частей"},
    {"trofey_jigsow_master", &TEXTS::chTEXT_TROFEI_JIGSAW_MASTER, "Мастер VurIro - можно получить за \n10.000, 100.000 и 1.000.000 - очков"},
    {"trofey_endurence", &TEXTS::chTEXT_TROFEI_ENDURANCE, "Терпеливость - можно получить за сбор \nпазла из 10, 100, 500 и 1.000 частей"},
    {"trofey_meditation", &TEXTS::chTEXT_TROFEI_MEDITATION, "Медитация - можно получить за \n1, 5, 10 и 50 часов игры"},
    {"trofey_inconstancy", &TEXTS::chTEXT_TROFEI_BICH, "Непостоянность - можно получить за сбор \n1, 5, 10 и 20 раных картнок"},
    {"trofey_sage", &TEXTS::chTEXT_TROFEI_SAGE, "Мудрец - можно получить за безошибочное соединение \n5, 10, 15, 30, 50 и 100 частей подряд"},
    {"trofey_lord", &TEXTS::chTEXT_TROFEI_OVERLORD, "Повелитель VurIro - можно получить за сбор пазла \nминимум из 200 частей не пользуяюсь никакими\nподсказками, сортировками или карманом"},
    {"trofey_collector_header", &TEXTS::chTEXT_TROFEI_COLLECTOR_HEADER, "Собиратель"},
    {"trofey_jigsow_master_header", &TEXTS::chTEXT_TROFEI_JIGSAW_MASTER_HEADER, "Мастер VurIro"},
    {"trofey_endurence_header", &TEXTS::chTEXT_TROFEI_ENDURANCE_HEADER, "Терпеливость"},
    {"trofey_meditation_header", &TEXTS::chTEXT_TROFEI_MEDITATION_HEADER, "Медитация"},
    {"trofey_inconstancy_header", &TEXTS::chTEXT_TROFEI_BICH_HEADER, "Непостоянность"},
    {"trofey_sage_header", &TEXTS::chTEXT_TROFEI_SAGE_HEADER, "Мудрец"},
    {"trofey_lord_header", &TEXTS::chTEXT_TROFEI_OVERLORD_HEADER, "Повелитель VurIro"},
    {"score_up", &TEXTS::chTEXT_PUZZLE_SCORE_UP, "счёт: %i"},
    {"faq_header", &TEXTS::chTEXT_FAQ_HEADER, "Подсказка"},
    {"faq_about_mouse_rotation", &TEXTS::chTEXT_FAQ_MOUSE, "Для поворота элемента\nиспользуйте правую\nкнопку мыши."},
    {"faq_about_mouse_no_rot", &TEXTS::chTEXT_FAQ_MOUSE_ROTATION, "Чтобы переместить элемент,\nщелкните на нем левой кнопкой\nмыши, затем перенесите его \nв нужное место."},
    {"faq_about_pocket", &TEXTS::chTEXT_FAQ_POCKET, "В верхнем левом углу экрана \nнаходится карман, в который\nможно складывать элементы, для\nосвобождения места на игровой\nобласти при сборе пазла."},
    {"book_category_0", &TEXTS::chTEXT_BOOK_0, "Пазлы 1"},
    {"book_category_1", &TEXTS::chTEXT_BOOK_1, "Пазлы 2"},
    {"book_category_2", &TEXTS::chTEXT_BOOK_2, "Пазлы 3"},
    {"book_category_3", &TEXTS::chTEXT_BOOK_3, "Пазлы 4"},
    {"book_category_4", &TEXTS::chTEXT_BOOK_4, "Пазлы 5"},
    {"book_category_save", &TEXTS::chTEXT_BOOK_SAVE, "Сохранения"},
    {"book_category_own", &TEXTS::chTEXT_BOOK_OWN, "Мои фото", true},
    {"book_own_empty", &TEXTS::chTEXT_BOOK_OWN_EMPTY, "Положите фотографии (JPEG, PNG, WebP)\nв папку\n%s\nили перетащите файл в окно игры.", true},
    {"other_resolution", &TEXTS::chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES, "Этот пазл собирался с другим разрешением\nвозможно текущие размеры экрана не \nсоответствуют настройкам картинки.\nПродолжить?"},
    {"change_player", &TEXTS::chTEXT_CHANGE_PLAYER, "Выбор игрока"},
    {"frame_collected", &TEXTS::chTEXT_FRAME_COLLECTED, "Собрано", true},
    {"player_name_refused", &TEXTS::chTEXT_PLAYER_NAME_REFUSED, "Такое имя нельзя взять", true},
    {"player_name_taken", &TEXTS::chTEXT_PLAYER_NAME_TAKEN, "Это имя уже занято", true},
    {"authors_sources", &TEXTS::chTEXT_AUTHORS_SOURCES, "Работы других авторов", true},
    {"authors_sources_button", &TEXTS::chTEXT_AUTHORS_SOURCES_BUTTON, "Источники", true},
    {"authors_more", &TEXTS::chTEXT_AUTHORS_MORE, "Далее", true},
    {"delete_save", &TEXTS::chTEXT_DELETE_SAVE, "Удалить сохранение?", true},
    {"save_failed", &TEXTS::chTEXT_SAVE_FAILED, "Пазл не сохранён: диск полон\nили папка игрока закрыта.\nПазл остаётся открытым.", true},
    {"recovery_failed", &TEXTS::chTEXT_RECOVERY_FAILED, "Запасная копия не записана:\nдиск полон или папка закрыта.\nПазл остаётся открытым.", true},
    {"settings_failed", &TEXTS::chTEXT_SETTINGS_FAILED, "Настройки и успехи игрока\nне сохранены: файл не записан\nили не читается.", true},
    {"picture_gone", &TEXTS::chTEXT_PICTURE_GONE, "Картинки этого пазла\nбольше нет в папке.", true},
    {"already_running", &TEXTS::chTEXT_ALREADY_RUNNING, "Игра уже запущена.", true},
    {"settings_language", &TEXTS::chTEXT_SETTINGS_LANGUAGE, "Язык", true},
    {"language_next_start", &TEXTS::chTEXT_LANGUAGE_NEXT_START, "Новый язык будет включён\nпри следующем запуске.", true},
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
    for (const TRANSLATED_TEXT& t : EnglishStrings())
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

void ReadText(const pugi::xml_node& root, const StringEntry& e, TEXTS& texts, LANGUAGE language)
{
    const pugi::xml_node node = root.child(e.key);
    const char* fallback = DefaultText(e, language);
    const char* text = !node && e.defaultWhenMissing ? fallback : FittingText(node, e.key, e.text);
    AssignText(texts.*e.text_, text != nullptr ? text : fallback);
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

void ReadWindowName(const pugi::xml_node& root, TEXTS& texts)
{
    texts.chWND_NAME = root.child("wnd_name").attribute("value").value();
}

} // namespace

TEXTS::~TEXTS()
{
    for (const StringEntry& e : kStrings)
        if (e.text_ != nullptr)
            delete[] (this->*e.text_);
    for (char* line : {chTEXT_SETTINGS_GAME_FAST_COLLECTOR, chTEXT_COPYRIGHT1, chTEXT_COPYRIGHT2})
        delete[] line;
}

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

void ReadStrings(const pugi::xml_document& doc, TEXTS& texts, LANGUAGE language)
{
    const pugi::xml_node root = doc.document_element();
    for (const StringEntry& e : kStrings) {
        if (e.text_ != nullptr)
            ReadText(root, e, texts, language);
    }
    AssignText(texts.chTEXT_SETTINGS_GAME_FAST_COLLECTOR,
               FittingText(root.child("game_fast_collector"), "game_fast_collector", kNoArguments));
    ReadWindowName(root, texts);
    ReadOptionalLine(root, "copyright1", texts.chTEXT_COPYRIGHT1, texts.COPYRIGHT_POS_X, texts.COPYRIGHT_POS_Y);
    ReadOptionalLine(root, "copyright_title", texts.chTEXT_COPYRIGHT2, texts.COPYRIGHT_TITLE_POS_X,
                     texts.COPYRIGHT_TITLE_POS_Y);
}

} // namespace GAME
