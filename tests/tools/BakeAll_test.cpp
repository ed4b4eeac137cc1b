#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "ST/files/LoadConfig.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/iFile.h"
#include "tools/bake/BakeAll.h"
#include "tools/bake/BakeWriter.h"

namespace {

std::string AssetsDir()
{
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "assets").lexically_normal().string();
}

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
    const BAKE::BakeOutput out = BAKE::BakeAll(AssetsDir());
    BAKE::BakeWriter writer(dir.Root().string());
    ASSERT_TRUE(writer.Write(out));
    EXPECT_GT(writer.Rewritten(), 10);

    {
        CaptureStdout quiet;
        LoadConfig();
    }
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
        {C_NAME_PACK_LOADING, C_PAS_LOADING, chLOADBACK},
        {C_NAME_PACK_MENU, C_PAS_MENY, chMAIN_MENU_LENOLIUM},
        {C_NAME_PACK_MENU, C_PAS_MENY, chQShadow},
        {C_NAME_PACK_MENU, C_PAS_MENY, chWhitePlain},
        {C_NAME_PACK_MENU, C_PAS_MENY, chROT_YES},
        {C_NAME_PACK_MENU, C_PAS_MENY, chROT_NO},
        {C_NAME_PACK_MUSIC, C_PAS_MUSIC, chSND_BACK_1},
        {C_NAME_PACK_MUSIC, C_PAS_MUSIC, chSND_TOOL_OFF},
    };
    for (const Wanted& w : wanted)
        EXPECT_TRUE(GameFinds(w.pack, w.password, w.name)) << w.pack << " " << w.name;
    for (const char* font : {chFONT_BIG, chFONT_COMIX, chFONT_LOADING, chFONT_EXPENSE})
        EXPECT_TRUE(std::filesystem::exists(font)) << font;
    for (const char* file : {"pzls.xml", "config.xml", "CREDITS"})
        EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // A second bake of the same sources changes no byte.
    BAKE::BakeWriter again(dir.Root().string());
    ASSERT_TRUE(again.Write(BAKE::BakeAll(AssetsDir())));
    EXPECT_EQ(again.Rewritten(), 0);
}
