#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/GameFolder.h"

using QAL::GameFolder;
namespace fs = std::filesystem;

namespace {

void MakeGame(const fs::path& folder)
{
    fs::create_directories(folder / "DATA");
    WriteTextFile(folder / "pzls.xml", "<pzls/>");
}

} // namespace

TEST(GameFolder, AGameIsADataFolderAndAPictureList)
{
    TempDir dir;
    EXPECT_FALSE(GameFolder::HoldsGame(dir.Path("missing")));
    fs::create_directories(dir.Root() / "no_list" / "DATA");
    EXPECT_FALSE(GameFolder::HoldsGame(dir.Path("no_list")));
    fs::create_directories(dir.Root() / "data_is_a_file");
    WriteTextFile(dir.Root() / "data_is_a_file" / "DATA", "");
    WriteTextFile(dir.Root() / "data_is_a_file" / "pzls.xml", "<pzls/>");
    EXPECT_FALSE(GameFolder::HoldsGame(dir.Path("data_is_a_file")));
    MakeGame(dir.Root() / "game");
    EXPECT_TRUE(GameFolder::HoldsGame(dir.Path("game")));
    EXPECT_FALSE(GameFolder::HoldsGame("")) << "the empty working folder";
    MakeGame(dir.Root());
    EXPECT_TRUE(GameFolder::HoldsGame("")) << "the working folder";
}

// A build tree runs its own data; an installed executable finds the data
// under its prefix, wherever that was moved; the configured install folder
// comes last; a folder given by the player always wins.
TEST(GameFolder, FindsTheDataFromTheExecutable)
{
    TempDir dir;
    const fs::path root = dir.Root();
    MakeGame(root / "build" / "game");
    fs::create_directories(root / "prefix" / "bin");
    MakeGame(root / "prefix" / "share" / "kusochki");
    MakeGame(root / "usr" / "share" / "kusochki");
    fs::create_directories(root / "bare" / "bin");
    const std::string builtIn = (root / "usr" / "share" / "kusochki").string();
    const std::string relative = "../share/kusochki";

    struct Case {
        const char* what;
        std::string chosen, executable, builtIn, found;
    };
    const Case cases[] = {
        {"build tree", "", (root / "build" / "game").string(), builtIn, (root / "build" / "game").string()},
        {"moved prefix", "", (root / "prefix" / "bin").string(), builtIn, (root / "prefix" / "share" / "kusochki").string()},
        {"built-in folder", "", (root / "bare" / "bin").string(), builtIn, builtIn},
        {"executable unknown", "", "", builtIn, builtIn},
        {"nothing anywhere", "", (root / "bare" / "bin").string(), (root / "bare").string(), ""},
        {"chosen", "/somewhere/else", (root / "build" / "game").string(), builtIn, "/somewhere/else"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameFolder::Find(c.chosen, c.executable, relative, c.builtIn), c.found) << c.what;
}

TEST(GameFolder, EnteringMakesItTheWorkingFolder)
{
    TempDir dir;
    MakeGame(dir.Root() / "game");
    ASSERT_TRUE(GameFolder::Enter(dir.Path("game")));
    EXPECT_TRUE(GameFolder::HoldsGame(""));
    EXPECT_FALSE(GameFolder::Enter(dir.Path("missing")));
    EXPECT_EQ(fs::current_path(), dir.Root() / "game");
}
