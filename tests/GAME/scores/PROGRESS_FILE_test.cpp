// The progress file as outside input: records are appended, read back in
// order, and a file the game cannot read is kept, never overwritten.
#include <gtest/gtest.h>

#include <filesystem>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "TextFile.h"
#include "GAME/scores/PROGRESS_FILE.h"

namespace fs = std::filesystem;
using GAME::PROGRESS_FILE;

namespace {

PROGRESS_FILE::ENTRY Entry(const std::string& face, int score, float time = 61.5f)
{
    PROGRESS_FILE::ENTRY e;
    e.face = face;
    e.score = score;
    e.count = 12;
    e.rotation = true;
    e.time = time;
    return e;
}

std::vector<fs::path> Damaged(const TempDir& dir)
{
    std::vector<fs::path> found;
    for (const auto& f : fs::directory_iterator(dir.Root()))
        if (f.path().filename().string().rfind("Progress.xml.damaged", 0) == 0)
            found.push_back(f.path());
    return found;
}

TEST(ProgressFile, AFirstWinStartsTheFileAndLaterWinsAppendInOrder)
{
    TempDir dir;
    const std::string path = dir.Path("Progress.xml");
    EXPECT_TRUE(PROGRESS_FILE::Read(path).empty());
    ASSERT_TRUE(PROGRESS_FILE::Append(path, Entry("a.jpg", 100, 3725.4f)));
    ASSERT_TRUE(PROGRESS_FILE::Append(path, Entry("b.jpg", 200)));
    ASSERT_TRUE(PROGRESS_FILE::Append(path, Entry("a.jpg", 300)));
    const auto entries = PROGRESS_FILE::Read(path);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].face, "a.jpg");
    EXPECT_EQ(entries[1].score, 200);
    EXPECT_EQ(entries[2].score, 300) << "the same picture twice is two records";
    EXPECT_FLOAT_EQ(entries[0].time, 3725.4f);
    EXPECT_TRUE(entries[0].rotation);
    const std::string text = ReadTextFile(path);
    EXPECT_NE(text.find("<root>"), std::string::npos);
    EXPECT_NE(text.find("\t<element face=\"a.jpg\" score=\"100\" count=\"12\" rotata=\"true\" time=\"3725.4\""),
              std::string::npos)
        << text;
}

// Each kind of unreadable file is moved aside whole, the win goes into a
// new file, and a second damage finds a name of its own.
TEST(ProgressFile, AnUnreadableFileIsKeptAsideAndANewOneStarted)
{
    const std::string damaged[] = {
        "<root><element face=\"a.jpg\" score=\"5\"",       // cut off
        "<?xml version=\"1.0\"?><list><element face=\"a.jpg\"/></list>",  // no root
        std::string("\0\x01\x02garbage", 10),
        "",
    };
    for (const std::string& bytes : damaged) {
        TempDir dir;
        const std::string path = dir.Path("Progress.xml");
        WriteTextFile(path, bytes);
        CaptureStdout out;
        ASSERT_TRUE(PROGRESS_FILE::Append(path, Entry("new.jpg", 7)));
        EXPECT_NE(out.Take().find("kept as"), std::string::npos);
        const auto aside = Damaged(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadTextFile(aside[0]), bytes) << "kept byte for byte";
        const auto entries = PROGRESS_FILE::Read(path);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].face, "new.jpg");

        WriteTextFile(path, "<broken");
        ASSERT_TRUE(PROGRESS_FILE::Append(path, Entry("third.jpg", 9)));
        EXPECT_EQ(Damaged(dir).size(), 2u) << "the first kept file is not overwritten";
    }
}

TEST(ProgressFile, AFolderInThePlaceOfTheFileIsMovedAsideNotDeleted)
{
    TempDir dir;
    const std::string path = dir.Path("Progress.xml");
    fs::create_directories(fs::path(path) / "inside");
    ASSERT_TRUE(PROGRESS_FILE::Append(path, Entry("x.jpg", 1)));
    ASSERT_EQ(Damaged(dir).size(), 1u);
    EXPECT_TRUE(fs::is_directory(Damaged(dir)[0] / "inside"));
    EXPECT_EQ(PROGRESS_FILE::Read(path).size(), 1u);
}

TEST(ProgressFile, MissingOrOddAttributesReadAsZeroes)
{
    TempDir dir;
    const std::string path = dir.Path("Progress.xml");
    WriteTextFile(path, "<root><element/><element face=\"f\" score=\"x\" count=\"-3\" time=\"nan-ish\"/><other/></root>");
    const auto entries = PROGRESS_FILE::Read(path);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].face, "");
    EXPECT_EQ(entries[1].score, 0);
}

} // namespace
