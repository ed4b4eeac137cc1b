// Another player's lifetime score, read for the leaderboard: only from that
// player's own folder, whatever the name.
#include <gtest/gtest.h>

#include <filesystem>

#include "CaptureStdout.h"
#include "GameHarness.h"
#include "TextFile.h"
#include "GAME/players/PROFILE.h"

namespace fs = std::filesystem;
using GAME::PROFILE;
using GAME::PUZZLE_PLAYER_PROFILE;

namespace {

std::string Record(int score)
{
    PUZZLE_PLAYER_PROFILE s;
    s.totalScore = score;
    s.showFaq = true;
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

TEST(PlayerScores, ReadFromEachPlayersOwnFolderAndNowhereElse)
{
    GameHarness h{GameHarness::OPTIONS{.width = 1024, .height = 768}};
    ASSERT_TRUE(h.ok);
    PROFILE profile(nullptr);
    const fs::path dir = profile.gameDir;
    profile.GetSettings()->totalScore = 321;
    for (const fs::path& d : {dir / "Оля", dir.parent_path() / "Outside", dir / "Short", dir / "Negative"})
        fs::create_directories(d);
    WriteTextFile(dir / "Оля" / "set.bin", Record(4500));
    WriteTextFile(dir / "set.bin", Record(9999));                 // the profile folder's own, not a player's
    WriteTextFile(dir.parent_path() / "Outside" / "set.bin", Record(7777));
    WriteTextFile(dir / "Short" / "set.bin", Record(12).substr(0, 10));  // cut before the score
    WriteTextFile(dir / "Negative" / "set.bin", Record(-50));
    fs::create_directories(dir / "Empty");
    EXPECT_EQ(profile.GetScore4Player(profile.playerName), 321) << "the current record, not the file";
    EXPECT_EQ(profile.GetScore4Player("Оля"), 4500);
    EXPECT_EQ(profile.GetScore4Player("Empty"), -1);
    EXPECT_EQ(profile.GetScore4Player("Nobody"), -1);
    EXPECT_EQ(profile.GetScore4Player("Short"), 0);
    EXPECT_EQ(profile.GetScore4Player("Negative"), 0);
    for (const char* name : {"", ".", "..", "../Outside", "a/b", "x\ny", "012345678901234567890"})
        EXPECT_EQ(profile.GetScore4Player(name), -1) << name;
}

} // namespace
