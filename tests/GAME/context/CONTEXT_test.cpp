#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/Edition.h"
#include "ST/files/PackPasswords.h"

namespace {

struct DefaultFiles {
    std::string resource;
    std::string config;
    std::string strings;
    std::string trace;
};

// Starts in an empty working directory and keeps what it leaves there.
DefaultFiles StartInEmptyDirectory()
{
    TempDir dir;
    CaptureStdout out;
    GAME::LoadConfig(GAME::Ctx());
    return {ReadTextFile("resource.xml"), ReadTextFile("config.xml"), ReadTextFile("strings.xml"), out.Take()};
}

} // namespace

TEST(LoadConfig, EmptyDirectoryGetsTheSameDefaultFilesEveryRun)
{
    const DefaultFiles first = StartInEmptyDirectory();
    const DefaultFiles second = StartInEmptyDirectory();
    EXPECT_EQ(first.resource, second.resource);
    EXPECT_EQ(first.config, second.config);
    EXPECT_EQ(first.strings, second.strings);

    EXPECT_TRUE(first.resource.starts_with("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(first.config.starts_with("<?xml"));
    EXPECT_TRUE(first.strings.starts_with("<?xml"));
    EXPECT_EQ(first.resource.find("\n<fonts>\n<big_font"), first.resource.find("\n<fonts>"));
    EXPECT_NE(first.config.find("\n\t<book>\n\t\t<max_frame_rotation"), std::string::npos);
    EXPECT_NE(first.strings.find("\n\t<main_header"), std::string::npos);

    // And the game starts with the defaults.
    EXPECT_STREQ(GAME::Ctx().res.chFONT_BIG, "Font_big.fnt");
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 150);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Игрок");
    EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_PRODUCT_NAME, "Kusochki");
}

TEST(LoadConfig, TracesEachFileInOrder)
{
    const std::string trace = StartInEmptyDirectory().trace;
    const std::string lines[] = {"RESOURCE LOADING...\n", "SAVE_DEFAULT_RESOURCE ...\n", "SAVE_DEFAULT_RESOURCE   OK\n",
                                 "left_corner.png  15\n", "load config...\n",          "load strings...\n",
                                 "RESOURCE LOADING   OK\n"};
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = trace.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << trace;
        at = found + line.size();
    }
    EXPECT_TRUE(trace.ends_with("RESOURCE LOADING   OK\n"));
}

TEST(LoadConfig, ExistingFilesAreReadAndNeverRewritten)
{
    TempDir dir;
    const std::string config = "<config><max_save var=\"7\"/><product var=\"Пазлы\"/></config>";
    const std::string strings = "<strings><copyright_title var=\"Версия";  // broken
    WriteTextFile("config.xml", config);
    WriteTextFile("strings.xml", strings);
    {
        CaptureStdout quiet;
        GAME::LoadConfig(GAME::Ctx());
    }
    EXPECT_EQ(ReadTextFile("config.xml"), config);
    EXPECT_EQ(ReadTextFile("strings.xml"), strings);
    EXPECT_TRUE(std::filesystem::exists("resource.xml"));
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 7);
    EXPECT_EQ(GAME::Ctx().cfg.BICH_4, 0);
    EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_PRODUCT_NAME, "Пазлы");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Добро пожаловать, %s !") << "the broken file stands for the defaults";
    EXPECT_EQ(GAME::Ctx().text.chTEXT_COPYRIGHT2, nullptr);
}

TEST(LoadConfig, DeletedConfigIsWrittenAgainWithTheDefaults)
{
    TempDir dir;
    CaptureStdout quiet;
    WriteTextFile("config.xml", "<config><max_save var=\"7\"/></config>");
    GAME::LoadConfig(GAME::Ctx());
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 7);
    std::filesystem::remove("config.xml");
    GAME::LoadConfig(GAME::Ctx());
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 150);
    EXPECT_TRUE(std::filesystem::exists("config.xml"));
}

// Nothing can be made in a working folder that is gone, not even by root:
// it stands for a read-only installation folder.
TEST(LoadConfig, AnUnwritableWorkingFolderStartsWithTheBuiltInDefaults)
{
    TempDir dir;
    std::filesystem::remove(dir.Root());
    CaptureStdout out;
    GAME::LoadConfig(GAME::Ctx());
    const std::string trace = out.Take();

    EXPECT_STREQ(GAME::Ctx().res.C_NAME_PACK_MENU, "DATA/menu");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_BIG, "Font_big.fnt");
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_BIG, -8);
    EXPECT_STREQ(GAME::Ctx().res.chSND_TOOL_OFF, "tools_off.ogg");
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 150);
    EXPECT_EQ(GAME::Ctx().cfg.C_FONT_MAIN_COLOR, -13744777);
    EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_PRODUCT_NAME, "Kusochki");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Игрок");
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Добро пожаловать, %s !");
    for (const std::string file : {"resource.xml", "config.xml", "strings.xml"})
        EXPECT_NE(trace.find(file + " not written"), std::string::npos) << file << " in\n" << trace;
}

// A file that cannot be parsed stands for the defaults of what it would
// hold, and is left as it is for whoever wants to mend it.
TEST(LoadConfig, FilesThatCannotBeParsedGiveTheirDefaultsTraced)
{
    for (const std::string broken : {"", "\xEF\xBB\xBF", "not xml <", "<config><max_save var=\"7\"/>"}) {
        TempDir dir;
        for (const char* file : {"resource.xml", "config.xml", "strings.xml"})
            WriteTextFile(file, broken);
        CaptureStdout out;
        GAME::LoadConfig(GAME::Ctx());
        const std::string trace = out.Take();

        EXPECT_STREQ(GAME::Ctx().res.C_NAME_PACK_FONTS, "DATA/fonts") << broken;
        EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_SMALL, -6) << broken;
        EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 150) << broken;
        EXPECT_EQ(GAME::Ctx().cfg.C_FONT_MAIN_COLOR, -13744777) << broken;
        EXPECT_EQ(GAME::Ctx().cfg.COLLECTOR_5, 1000000) << broken;
        EXPECT_FLOAT_EQ(GAME::Ctx().cfg.C_TIME_FOR_RESET_VIDEO_MODE, 15.0f) << broken;
        EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Игрок") << broken;
        for (const std::string file : {"resource.xml", "config.xml", "strings.xml"}) {
            EXPECT_NE(trace.find(file + " cannot be parsed"), std::string::npos) << file << " in\n" << trace;
            EXPECT_EQ(ReadTextFile(file), broken) << file;
        }
    }
}

// Each language has its file; only the one in use is written when missing,
// and nothing at all where nothing can be written.
TEST(LoadConfig, TheEnglishTextsComeFromTheirOwnFile)
{
    {
        TempDir dir;
        CaptureStdout out;
        GAME::LoadConfig(GAME::Ctx(), QAL::LANGUAGE::ENGLISH);
        EXPECT_TRUE(std::filesystem::exists("strings_en.xml"));
        EXPECT_FALSE(std::filesystem::exists("strings.xml"));
        EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Player");
        // A player's or distribution's edit of it is what the game says.
        WriteTextFile("strings_en.xml", "<strings><default_player_name var=\"Gamer\"/></strings>");
        WriteTextFile("strings.xml", "<strings><default_player_name var=\"Игрок 1\"/></strings>");
        GAME::LoadConfig(GAME::Ctx(), QAL::LANGUAGE::ENGLISH);
        EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Gamer");
        GAME::LoadConfig(GAME::Ctx(), QAL::LANGUAGE::RUSSIAN);
        EXPECT_STREQ(GAME::Ctx().text.chTEXT_DEFAULT_NAME, "Игрок 1");
    }
    TempDir gone;
    std::filesystem::remove(gone.Root());
    CaptureStdout out;
    GAME::LoadConfig(GAME::Ctx(), QAL::LANGUAGE::ENGLISH);
    EXPECT_NE(out.Take().find("strings_en.xml not written: the built-in defaults are used"), std::string::npos);
    EXPECT_STREQ(GAME::Ctx().text.chTEXT_MAIN_HEADER, "Welcome, %s!");
}

TEST(Context, EachContextHoldsWhatWasLoadedIntoItAlone)
{
    TempDir dir;
    WriteTextFile("config.xml", "<config><max_save var=\"7\"/><product var=\"Other\"/></config>");
    GAME::CONTEXT loaded;
    GAME::CONTEXT untouched;
    {
        CaptureStdout quiet;
        GAME::LoadConfig(loaded);
    }
    EXPECT_EQ(loaded.cfg.C_MAX_SAVES, 7);
    EXPECT_STREQ(loaded.cfg.chTEXT_PRODUCT_NAME, "Other");
    EXPECT_STREQ(loaded.res.chFONT_BIG, "Font_big.fnt");
    EXPECT_EQ(untouched.cfg.C_MAX_SAVES, 0);
    EXPECT_EQ(untouched.cfg.chTEXT_PRODUCT_NAME, nullptr);
    EXPECT_EQ(untouched.res.chFONT_BIG, nullptr);
    EXPECT_EQ(untouched.text.chTEXT_DEFAULT_NAME, nullptr);
}

TEST(Context, ABoundScopePutsBackTheContextBeforeItAndAGoneContextIsNotReached)
{
    GAME::CONTEXT* const program = GAME::CONTEXT::Bound();
    ASSERT_NE(program, nullptr) << "the test program binds one for all its tests";
    {
        GAME::CONTEXT mine;
        const GAME::CONTEXT_SCOPE bound(mine);
        EXPECT_EQ(&GAME::Ctx(), &mine);
        {
            GAME::CONTEXT inner;
            const GAME::CONTEXT_SCOPE again(inner);
            EXPECT_EQ(&GAME::Ctx(), &inner);
        }
        EXPECT_EQ(&GAME::Ctx(), &mine);
    }
    EXPECT_EQ(GAME::CONTEXT::Bound(), program);

    auto* gone = new GAME::CONTEXT;
    GAME::CONTEXT* const before = GAME::CONTEXT::Bind(gone);
    delete gone;
    EXPECT_EQ(GAME::CONTEXT::Bound(), nullptr);
    GAME::CONTEXT::Bind(before);
}
