#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/Config.h"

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
    LoadConfig();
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
    EXPECT_STREQ(chFONT_BIG, "Font_big.fnt");
    EXPECT_EQ(C_MAX_SAVES, 150);
    EXPECT_STREQ(chTEXT_DEFAULT_NAME, "Игрок");
    EXPECT_STREQ(chTEXT_PRODUCT_NAME, "Kusochki");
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
        LoadConfig();
    }
    EXPECT_EQ(ReadTextFile("config.xml"), config);
    EXPECT_EQ(ReadTextFile("strings.xml"), strings);
    EXPECT_TRUE(std::filesystem::exists("resource.xml"));
    EXPECT_EQ(C_MAX_SAVES, 7);
    EXPECT_EQ(BICH_4, 0);
    EXPECT_STREQ(chTEXT_PRODUCT_NAME, "Пазлы");
    EXPECT_STREQ(chTEXT_MAIN_HEADER, "");
    EXPECT_EQ(chTEXT_COPYRIGHT2, nullptr);
}

TEST(LoadConfig, DeletedConfigIsWrittenAgainWithTheDefaults)
{
    TempDir dir;
    CaptureStdout quiet;
    WriteTextFile("config.xml", "<config><max_save var=\"7\"/></config>");
    LoadConfig();
    EXPECT_EQ(C_MAX_SAVES, 7);
    std::filesystem::remove("config.xml");
    LoadConfig();
    EXPECT_EQ(C_MAX_SAVES, 150);
    EXPECT_TRUE(std::filesystem::exists("config.xml"));
}
