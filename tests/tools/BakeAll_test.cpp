#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"
#include "tools/bake/BakeAll.h"
#include "tools/bake/BakeWriter.h"
#include "tools/bake/DistributionConfig.h"
#include "SourceTree.h"

namespace {

// Reads one entry the way the game does: its pack, its password, its name.
bool GameFinds(const char* pack, const char* password, const char* name)
{
    QAL::iFile files;
    return files.ZipOpen(pack) == 1 && files.ZipFindFile(name) == 1 && files.ZipReadFile(password) == 1 &&
           files.dataSize > 0;
}

} // namespace

// One bake written to disk, then read back through the game's own loaders
// with the names from the game's default resource file.
TEST(BakeAll, TheGameFindsWhatItLoadsAndABakeRewritesNothing)
{
    TempDir dir;
    CaptureStdout quiet;  // the baker's own traces
    const BAKE::BakeOutput out = BAKE::BakeAll(AssetsDir());
    BAKE::BakeWriter writer(dir.Root().string());
    ASSERT_TRUE(writer.Write(out));
    EXPECT_GT(writer.Rewritten(), 10);

    // The folder is complete: the game finds every file it would otherwise
    // write, so it writes nothing (an installed copy cannot).
    const auto listing = [&dir] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Root()))
            names.push_back(e.path().string() + " " + std::to_string(e.is_regular_file() ? e.file_size() : 0));
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> baked = listing();
    GAME::LoadConfig(GAME::Ctx());
    EXPECT_EQ(listing(), baked);
    // Every entry of every pack opens with the password the game uses for it.
    for (const auto& [pack, entries] : out.packs) {
        const std::string path = "DATA/" + pack;
        for (const auto& [name, bytes] : entries)
            EXPECT_TRUE(GameFinds(path.c_str(), BAKE::BakeWriter::PasswordOf(pack), name.c_str())) << path << " " << name;
    }
    struct Wanted {
        char* pack;
        char* password;
        const char* name;
    };
    const Wanted wanted[] = {
        {GAME::Ctx().res.C_NAME_PACK_LOADING, C_PAS_LOADING, GAME::Ctx().res.chLOADBACK},
        {GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY, GAME::Ctx().res.chMAIN_MENU_LENOLIUM},
        {GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY, GAME::Ctx().res.chQShadow},
        {GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY, GAME::Ctx().res.chWhitePlain},
        {GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY, GAME::Ctx().res.chROT_YES},
        {GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY, GAME::Ctx().res.chROT_NO},
        {GAME::Ctx().res.C_NAME_PACK_MUSIC, C_PAS_MUSIC, GAME::Ctx().res.chSND_BACK_1},
        {GAME::Ctx().res.C_NAME_PACK_MUSIC, C_PAS_MUSIC, GAME::Ctx().res.chSND_TOOL_OFF},
    };
    for (const Wanted& w : wanted)
        EXPECT_TRUE(GameFinds(w.pack, w.password, w.name)) << w.pack << " " << w.name;
    for (const char* font : {GAME::Ctx().res.chFONT_BIG, GAME::Ctx().res.chFONT_COMIX, GAME::Ctx().res.chFONT_LOADING, GAME::Ctx().res.chFONT_EXPENSE})
        EXPECT_TRUE(std::filesystem::exists(font)) << font;
    for (const char* file : {"pzls.xml", "config.xml", "resource.xml", "strings.xml", "strings_en.xml", "CREDITS"})
        EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // A second bake of the same sources changes no byte.
    BAKE::BakeWriter again(dir.Root().string());
    ASSERT_TRUE(again.Write(BAKE::BakeAll(AssetsDir())));
    EXPECT_EQ(again.Rewritten(), 0);
}

// The baked defaults are the game's own, byte for byte.
TEST(BakeAll, DefaultFilesAreTheOnesTheGameWrites)
{
    CaptureStdout quiet;
    const std::string resource = BAKE::DefaultResourceText();
    const std::string strings = BAKE::DefaultStringsText(QAL::LANGUAGE::RUSSIAN);
    const std::string english = BAKE::DefaultStringsText(QAL::LANGUAGE::ENGLISH);
    TempDir dir;
    GAME::LoadConfig(GAME::Ctx());
    GAME::LoadStrings(GAME::Ctx(), QAL::LANGUAGE::ENGLISH);
    EXPECT_EQ(resource, ReadTextFile("resource.xml"));
    EXPECT_EQ(strings, ReadTextFile("strings.xml"));
    EXPECT_EQ(english, ReadTextFile("strings_en.xml"));
    EXPECT_GT(strings.size(), 1000u);
    EXPECT_NE(english, strings);
}
