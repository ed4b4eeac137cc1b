#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GAME/app/COMMAND_LINE.h"

using GAME::COMMAND_LINE;

namespace {

COMMAND_LINE Parsed(std::vector<const char*> args)
{
    args.insert(args.begin(), "kusochki");
    COMMAND_LINE line;
    line.Parse(static_cast<int>(args.size()), args.data());
    return line;
}

} // namespace

TEST(COMMAND_LINE, ReadsEveryOption)
{
    const COMMAND_LINE none = Parsed({});
    EXPECT_FALSE(none.help || none.version || none.windowed);
    EXPECT_EQ(none.dataDir, "");
    EXPECT_EQ(none.error, "");

    const COMMAND_LINE all = Parsed({"--windowed", "--data-dir", "/opt/game data", "--version", "-h"});
    EXPECT_TRUE(all.windowed);
    EXPECT_TRUE(all.version);
    EXPECT_TRUE(all.help);
    EXPECT_EQ(all.dataDir, "/opt/game data");
    EXPECT_EQ(all.error, "");

    EXPECT_EQ(Parsed({"--data-dir=../game"}).dataDir, "../game");
    EXPECT_TRUE(Parsed({"--help"}).help);
    EXPECT_EQ(Parsed({"--data-dir", "a", "--data-dir", "b"}).dataDir, "b") << "the last one counts";
    EXPECT_EQ(none.language, "");
    EXPECT_EQ(Parsed({"--lang", "en"}).language, "en");
    EXPECT_EQ(Parsed({"--lang=ru", "--windowed"}).language, "ru");
}

TEST(COMMAND_LINE, WrongArgumentsAreNamed)
{
    struct Case {
        std::vector<const char*> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--windowed", "game"}, "unknown option 'game'"},
        {{"-"}, "unknown option '-'"},
        {{"--data-dir"}, "option '--data-dir' needs a folder"},
        {{"--data-dir", ""}, "option '--data-dir' needs a folder"},
        {{"--data-dir="}, "option '--data-dir' needs a folder"},
        {{"--data-directory=x"}, "unknown option '--data-directory=x'"},
        {{"--lang"}, "option '--lang' needs 'ru' or 'en'"},
        {{"--lang", "de"}, "option '--lang' needs 'ru' or 'en'"},
        {{"--lang=en_GB"}, "option '--lang' needs 'ru' or 'en'"},
        {{"--lang="}, "option '--lang' needs 'ru' or 'en'"},
        {{"--language=en"}, "unknown option '--language=en'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parsed(c.args).error, c.error) << c.args.front();
}

TEST(COMMAND_LINE, TheHelpNamesEveryOption)
{
    const std::string usage = COMMAND_LINE::Usage("/usr/bin/kusochki");
    EXPECT_TRUE(usage.starts_with("Usage: /usr/bin/kusochki [OPTION]...\n"));
    for (const char* option : {"--windowed", "--data-dir DIR", "--lang ru|en", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_TRUE(COMMAND_LINE::VersionText().starts_with("kusochki "));
}
