// A save and the recovery file survive a kill at any moment: a child keeps
// writing both, two states in turn, and is killed at random moments; after
// each kill both files hold one whole state, the old or the new.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "KilledWriter.h"
#include "TempDir.h"
#include "GAME/puzzle/PUZZLE_STATE.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "ST/files/AtomicFile.h"

namespace {

using GAME::PUZZLE_STATE;

// A large puzzle, so that a write takes long enough to be cut in two.
PUZZLE_STATE State(int seed)
{
    PUZZLE_STATE s;
    s.picture = "pictures/p" + std::to_string(seed) + ".jpg";
    s.thumbnail = "small.jpg";
    s.shortSide = 25;
    s.joinsMade = seed;
    s.joinsMissing = 2;  // as a puzzle still in play has it
    for (int i = 0; i < 1100; ++i)
        s.pieces.push_back({static_cast<float>(i * 3 + seed), static_cast<float>(i * 7 - seed), (i + seed) % 4,
                            (i + seed) % 9, (i + seed) % 13 == 0});
    return s;
}

const std::string kSaveWriterFolder = "KUSOCHKI_SAVE_WRITER";

} // namespace

// The child: writes the two states in turn until it is killed.
TEST(SaveKill, WriterChild)
{
    const char* folder = std::getenv(kSaveWriterFolder.c_str());
    if (folder == nullptr)
        GTEST_SKIP() << "run by EverySaveIsWholeAfterAKillAtAnyMoment";
    const std::string dir = std::string(folder) + "/";
    const PUZZLE_STATE states[2] = {State(1), State(2)};
    GAME::RECOVERY_FILE recovery;
    KilledWriter::Started(folder);
    for (int i = 0;; ++i) {
        const PUZZLE_STATE& s = states[i % 2];
        QAL::AtomicFile::Write(dir + "1.pzl", s.Xml());
        recovery.Write(dir, s);
        recovery.Finish();
    }
}

TEST(SaveKill, EverySaveIsWholeAfterAKillAtAnyMoment)
{
    TempDir dir;
    const std::string a = State(1).Xml(), b = State(2).Xml();
    const std::string folder = dir.Root().string();
    const std::string files[2] = {folder + "/1.pzl", folder + std::string("/") + GAME::RECOVERY_FILE::NAME};
    for (const std::string& f : files)
        ASSERT_TRUE(QAL::AtomicFile::Write(f, a));

    const KilledWriter writer{"SaveKill.WriterChild", kSaveWriterFolder, folder};
    int checked = 0, newer = 0;
    const int kills = writer.Run([&](int kill) {
        for (const std::string& f : files) {
            PUZZLE_STATE s;
            std::string why;
            ASSERT_TRUE(s.Read(f, why)) << f << ": " << why << " after kill " << kill;
            const std::string text = s.Xml();
            EXPECT_TRUE(text == a || text == b) << f << " after kill " << kill;
            ++checked;
            newer += text == b ? 1 : 0;
        }
    });
    EXPECT_GT(newer, 0) << "the child never got to write";
    std::printf("kills: %d, files checked: %d, all whole (%d holding the second state)\n", kills, checked, newer);
}
