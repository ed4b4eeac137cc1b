// A player's files survive a kill at any moment: a child keeps writing
// set.bin, game.xml, LC.pzl and the progress file through the game's own
// writers, two versions in turn (the progress file grows), and is killed
// at random moments; after each kill every file is whole and readable.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "KilledWriter.h"
#include "TempDir.h"
#include "GAME/players/PROFILE.h"
#include "GAME/scores/PROGRESS_FILE.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/iFile.h"

namespace {

const std::string kWriterFolder = "KUSOCHKI_PROFILE_WRITER";

struct Paths {
    std::string gameDir, settings, lastPlayer, gameConfig, progress;
    explicit Paths(const std::string& root)
        : gameDir(root + "/Kill/Test/"), settings(gameDir + "Anna/set.bin"), lastPlayer(gameDir + "LC.pzl"),
          gameConfig(gameDir + "game.xml"), progress(gameDir + "Anna/progress.xml")
    {
    }
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The child: the two versions in turn until it is killed.
TEST(ProfileKill, WriterChild)
{
    const char* folder = std::getenv(kWriterFolder.c_str());
    if (folder == nullptr)
        GTEST_SKIP() << "run by EveryPlayerFileIsWholeAfterAKillAtAnyMoment";
    ::setenv("XDG_DATA_HOME", folder, 1);
    QAL::ST_GAME game;
    game.companyName = "Kill";
    game.productName = "Test";
    QAL::ST_GAME::Bind(&game);
    GAME::PROFILE profile(nullptr);
    const Paths paths(folder);
    KilledWriter::Started(folder);
    for (int i = 0;; ++i) {
        const bool second = i % 2 == 1;
        profile.playerName = "Anna";
        profile.settings->piecesCollected = second ? 222 : 111;
        profile.settings->musicVolume = second ? 0.75f : 0.25f;
        profile.SaveSettings();
        game.CreateConfig(second ? 1280 : 1024, second ? 960 : 768, false, false);
        profile.playerName = second ? "Boris" : "Anna";
        profile.SetLastCharacter();
        GAME::PROGRESS_FILE::ENTRY entry;
        entry.face = "small/" + std::to_string(i) + ".jpg";
        entry.score = i;
        GAME::PROGRESS_FILE::Append(paths.progress, entry);
    }
}

TEST(ProfileKill, EveryPlayerFileIsWholeAfterAKillAtAnyMoment)
{
    TempDir dir;
    const std::string folder = dir.Root().string();
    const Paths paths(folder);
    // Not a first start: that would open the player window.
    std::filesystem::create_directories(paths.gameDir + "Anna");
    ASSERT_TRUE(QAL::AtomicFile::Write(paths.lastPlayer, "Anna"));

    const KilledWriter writer{"ProfileKill.WriterChild", kWriterFolder, folder, 40, 150, 400};
    int checked = 0;
    size_t entries = 0;
    const int kills = writer.Run([&](int kill) {
        const std::string name = FileText(paths.lastPlayer);
        EXPECT_TRUE(name == "Anna" || name == "Boris") << "LC.pzl after kill " << kill << ": " << name;
        ++checked;
        if (QAL::ifile.CheckFileExist(paths.settings.c_str())) {
            GAME::PUZZLE_PLAYER_PROFILE record;
            ASSERT_EQ(QAL::ifile.LoadData(paths.settings.c_str(), &record, sizeof record), 0);
            const bool first = record.piecesCollected == 111 && record.musicVolume == 0.25f;
            const bool second = record.piecesCollected == 222 && record.musicVolume == 0.75f;
            EXPECT_TRUE(first || second) << "set.bin after kill " << kill;
            ++checked;
        }
        if (QAL::ifile.CheckFileExist(paths.gameConfig.c_str())) {
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(paths.gameConfig.c_str())) << "game.xml after kill " << kill;
            const pugi::xml_node main = doc.child("Config").child("Main");
            const int w = main.attribute("resX").as_int(), h = main.attribute("resY").as_int();
            EXPECT_GT(w, 0) << "game.xml after kill " << kill;
            EXPECT_EQ(w * 3, h * 4) << "game.xml after kill " << kill;
            ++checked;
        }
        if (QAL::ifile.CheckFileExist(paths.progress.c_str())) {
            pugi::xml_document doc;
            ASSERT_EQ(GAME::PROGRESS_FILE::Load(paths.progress, doc), GAME::PROGRESS_FILE::READ)
                << "progress file after kill " << kill;
            const auto read = GAME::PROGRESS_FILE::Read(paths.progress);
            EXPECT_GE(read.size(), entries) << "the progress file lost entries after kill " << kill;
            entries = read.size();
            ++checked;
        }
    });
    EXPECT_GT(entries, 0u) << "the child never got to the progress file";
    EXPECT_FALSE(std::filesystem::exists(paths.progress + ".damaged1")) << "a progress file was found damaged";
    std::printf("kills: %d, player files checked: %d, all whole (%zu progress entries)\n", kills, checked, entries);
}
