#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/app/ST_GAME.h"
#include "GAME/context/EnglishStrings.h"
#include "ST/files/FormatCheck.h"
#include "ST/files/GetXML.h"
#include "ST/files/XmlValues.h"

namespace {

void ReadStringsFile()
{
    pugi::xml_document doc;
    QAL::LoadXmlFile(doc, "strings.xml");
    GAME::ReadStrings(doc, GAME::Ctx().text);
}

// Reads the text and returns what was traced.
std::string ReadStringsText(const std::string& text)
{
    WriteTextFile("strings.xml", text);
    CaptureStdout out;
    ReadStringsFile();
    return out.Take();
}

} // namespace

TEST(StringTable, DefaultFileReadsBackUnchanged)
{
    TempDir dir;
    GAME::SaveDefaultStrings();
    ReadStringsFile();

    const struct {
        char* global;
        const char* value;
    } cases[] = {
        {GAME::Ctx().text.chTEXT_MAIN_HEADER, "Добро пожаловать, %s !"},
        {GAME::Ctx().text.chTEXT_SCORE_BOARD_ITEM_TIME_H, "Время:\t\t%0*i:%0*i:%0*i"},
        {GAME::Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM, "\n(системное)"},
        {GAME::Ctx().text.chTEXT_FRAME_HINT_COUNT_ROTATE, "Частей:\t\t\t\t%i\nВращение:\t"},
        {GAME::Ctx().text.chTEXT_FRAME_COMPLEAT, "\nСобрано:\t\t\t%i%%"},
        {GAME::Ctx().text.chTEXT_TROFEI_OVERLORD, "Повелитель VurIro - можно получить за сбор пазла \nминимум из 200 частей не "
                                 "пользуяюсь никакими\nподсказками, сортировками или карманом"},
        {GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Игрок"},
        {GAME::Ctx().text.chTEXT_AUTHORS_COMPANY_1, "Kusochki"},
        {GAME::Ctx().text.chTEXT_CHANGE_PLAYER, "Выбор игрока"},
        {GAME::Ctx().text.chTEXT_FRAME_COLLECTED, "Собрано"},
        {GAME::Ctx().text.chTEXT_SETTINGS_GAME_FAST_COLLECTOR, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.global, c.value);
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT1, nullptr);
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT2, nullptr);

    char greeting[128];
    std::snprintf(greeting, sizeof greeting, GAME::Ctx().text.chTEXT_MAIN_HEADER, GAME::Ctx().text.chTEXT_DEFAULT_NAME);
    EXPECT_STREQ(greeting, "Добро пожаловать, Игрок !");
}

TEST(StringTable, DefaultFileIsTabIndentedUtf8WithEscapedBreaks)
{
    TempDir dir;
    GAME::SaveDefaultStrings();
    const std::string text = ReadTextFile("strings.xml");
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<strings>\n\t<main_header var=\"Добро пожаловать, %s !\" />\n", 0),
              0u);
    EXPECT_NE(text.find("\t<dialog_select_resolution_system var=\"&#10;(системное)\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<fs1 var=\"DATA/logo1r.png\" />\n\t<fs2 var=\"DATA/logo2r.png\" />\n</strings>\n"),
              std::string::npos);
    for (const char* absent : {"game_fast_collector", "wnd_name", "copyright"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST(StringTable, MissingKeysReadEmptyAndOptionalLinesStayNull)
{
    TempDir dir;
    GAME::SaveDefaultStrings();
    ReadStringsFile();
    ReadStringsText("<strings><main_header var=\"Привет, %s\"/></strings>");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Привет, %s");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_FRAME_COLLECTED, "Собрано") << "a text added later keeps its default in older files";
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT1, nullptr);
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT2, nullptr);

    ReadStringsText("<strings><main_header var=\"Привет\"");  // broken
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "");
}

TEST(StringTable, OptionalLinesAreReadOnlyWhenTheirElementExists)
{
    TempDir dir;
    ReadStringsText(
        "<strings>"
        "<copyright1 var=\"© Kusochki\" x=\"-12\" y=\"40\"/>"
        "<copyright_title var=\"Версия 1\" x=\"5\"/>"
        "<game_fast_collector var=\"Быстрый сбор\"/>"
        "</strings>");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_COPYRIGHT1, "© Kusochki");
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_POS_X, -12);
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_POS_Y, 40);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_COPYRIGHT2, "Версия 1");
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_TITLE_POS_X, 5);
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_TITLE_POS_Y, 0);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SETTINGS_GAME_FAST_COLLECTOR, "Быстрый сбор");

    // An element without its text still counts as present.
    ReadStringsText("<strings><copyright1/></strings>");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_COPYRIGHT1, "");
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT2, nullptr);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SETTINGS_GAME_FAST_COLLECTOR, "");
}

TEST(StringTable, TextsAskingForArgumentsTheyAreNotGivenAreRefused)
{
    TempDir dir;
    const std::string trace = ReadStringsText(
        "<strings>"
        "<main_header var=\"Привет, %i\"/>"
        "<score_board_item_time var=\"%0*i:%0*i:%0*i\"/>"
        "<frame_compleat var=\"Собрано %i%%\"/>"
        "<settings_header var=\"Опции %s\"/>"
        "<copyright_title var=\"%s\" x=\"3\"/>"
        "<copyright1 var=\"100%% бесплатно\"/>"
        "</strings>");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Добро пожаловать, %s !");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SCORE_BOARD_ITEM_TIME, "Время:\t\t%0*i:%0*i");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_FRAME_COMPLEAT, "Собрано %i%%");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SETTINGS_GAME_HEADER, "Настройки");
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT2, nullptr);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_COPYRIGHT1, "100%% бесплатно");
    EXPECT_EQ(trace,
              "String \"main_header\" asks for arguments it is not drawn with\n"
              "String \"settings_header\" asks for arguments it is not drawn with\n"
              "String \"score_board_item_time\" asks for arguments it is not drawn with\n"
              "String \"copyright_title\" asks for arguments it is not drawn with\n");
}

TEST(StringTable, WindowNameIsKeptOnlyWhenPresent)
{
    TempDir dir;
    ReadStringsText("<strings><wnd_name value=\"Пазлы\"/></strings>");
    EXPECT_EQ(GAME::Ctx().text.chWND_NAME, "Пазлы");
    ReadStringsText("<strings/>");
    EXPECT_EQ(GAME::Ctx().text.chWND_NAME, "");
}

// The lines' offsets are added to the screen's middle and size when drawn.
TEST(StringTable, LineOffsetsAreClampedToWhatCanBeDrawn)
{
    TempDir dir;
    ReadStringsText(
        "<strings>"
        "<copyright1 var=\"©\" x=\"-2147483648\" y=\"99999999999\"/>"
        "<copyright_title var=\"1\" x=\"2147483647\" y=\"-30\"/>"
        "</strings>");
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_POS_X, -QAL::MAX_DRAWN_SPAN);
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_POS_Y, QAL::MAX_DRAWN_SPAN);
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_TITLE_POS_X, QAL::MAX_DRAWN_SPAN);
    EXPECT_EQ(GAME::Ctx().text.COPYRIGHT_TITLE_POS_Y, -30);
}

namespace {

// Key -> text of a language's default file.
std::vector<std::pair<std::string, std::string>> DefaultTable(QAL::LANGUAGE language)
{
    pugi::xml_document doc;
    GAME::DefaultStrings(doc, language);
    std::vector<std::pair<std::string, std::string>> table;
    for (pugi::xml_node n : doc.document_element().children())
        table.emplace_back(n.name(), n.attribute("var").value());
    return table;
}

} // namespace

// Every key in both tables, in one order, asking for the same arguments in
// the same order: each is drawn with the Russian text's arguments.
TEST(StringTable, TheEnglishTableHasEveryKeyWithTheSameArguments)
{
    const auto russian = DefaultTable(QAL::LANGUAGE::RUSSIAN);
    const auto english = DefaultTable(QAL::LANGUAGE::ENGLISH);
    ASSERT_EQ(english.size(), russian.size());
    ASSERT_EQ(GAME::EnglishStrings().size(), russian.size()) << "a key the Russian table lacks is never read";
    size_t translated = 0;
    for (size_t i = 0; i < russian.size(); ++i) {
        const auto& [key, ru] = russian[i];
        SCOPED_TRACE(key);
        EXPECT_EQ(english[i].first, key);
        EXPECT_STREQ(GAME::EnglishStrings()[i].key, key.c_str()) << "in the Russian table's order";
        const std::string& en = english[i].second;
        EXPECT_TRUE(QAL::FormatFits(en.c_str(), ru.c_str()) && QAL::FormatFits(ru.c_str(), en.c_str()))
            << "'" << en << "' against '" << ru << "'";
        EXPECT_FALSE(en.empty());
        translated += en != ru;
        // No Cyrillic letter is left in an English text.
        EXPECT_EQ(en.find("\xD0"), std::string::npos) << en;
        EXPECT_EQ(en.find("\xD1"), std::string::npos) << en;
    }
    EXPECT_GT(translated, russian.size() * 8 / 10);
}

TEST(StringTable, AnEnglishFileIsReadWithTheEnglishDefaultsAsItsFallback)
{
    TempDir dir;
    ASSERT_TRUE(GAME::SaveDefaultStrings(QAL::LANGUAGE::ENGLISH));
    EXPECT_FALSE(std::filesystem::exists("strings.xml")) << "only the language's own file is written";
    pugi::xml_document doc;
    ASSERT_TRUE(QAL::LoadXmlFile(doc, "strings_en.xml"));
    GAME::ReadStrings(doc, GAME::Ctx().text, QAL::LANGUAGE::ENGLISH);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Welcome, %s!");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SCORE_BOARD_ITEM_TIME_H, "Time:\t\t%0*i:%0*i:%0*i");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED, "This name can’t be used");
    EXPECT_STREQ(GAME::BuiltInText("language_next_start", QAL::LANGUAGE::RUSSIAN),
                 "Новый язык будет включён\nпри следующем запуске.");
    EXPECT_STREQ(GAME::BuiltInText("no_such_key", QAL::LANGUAGE::ENGLISH), "");

    // An older or edited English file: a refused text and a text added later
    // fall back to the English default, a missing old key reads empty.
    doc.load_string(
        "<strings><main_header var=\"Hello, %i\"/><settings_header var=\"Options\"/></strings>");
    CaptureStdout out;
    GAME::ReadStrings(doc, GAME::Ctx().text, QAL::LANGUAGE::ENGLISH);
    EXPECT_EQ(out.Take(), "String \"main_header\" asks for arguments it is not drawn with\n");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Welcome, %s!");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_SETTINGS_GAME_HEADER, "Options");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_FRAME_COLLECTED, "Finished");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "");
}
