#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/AtomicFile.h"

using QAL::AtomicFile;
namespace fs = std::filesystem;

namespace {

int FilesIn(const fs::path& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    TempDir dir;
    ASSERT_TRUE(AtomicFile::Write("set.bin", "a much longer old content"));
    ASSERT_TRUE(AtomicFile::Write(dir.Path("set.bin"), "new"));
    EXPECT_EQ(ReadTextFile("set.bin"), "new");
    EXPECT_EQ(FilesIn(dir.Root()), 1);
    ASSERT_TRUE(AtomicFile::Write("empty.bin", ""));
    EXPECT_TRUE(fs::exists("empty.bin"));
    EXPECT_EQ(fs::file_size("empty.bin"), 0u);
}

// A failed write must leave the old file (or the folder) exactly as it was.
TEST(AtomicFile, AFailedWriteChangesNothingAndSaysWhy)
{
    TempDir dir;
    fs::create_directory("game.xml");
    ASSERT_TRUE(AtomicFile::Write("old.txt", "kept"));
    struct Case { std::string path; };
    for (const Case& c : {Case{"game.xml"}, Case{"no-folder/x.txt"}, Case{""}, Case{"folder/"}}) {
        std::string error;
        EXPECT_FALSE(AtomicFile::Write(c.path, "bytes", &error)) << c.path;
        EXPECT_FALSE(error.empty()) << c.path;
    }
    EXPECT_TRUE(fs::is_directory("game.xml"));
    EXPECT_EQ(ReadTextFile("old.txt"), "kept");
    EXPECT_EQ(FilesIn(dir.Root()), 2);
}

TEST(AtomicFile, XmlIsWrittenAsTheLibraryWouldSaveIt)
{
    TempDir dir;
    pugi::xml_document doc;
    doc.append_child("Config").append_child("Main").append_attribute("resX") = 1024;
    const unsigned flags = pugi::format_indent | pugi::format_write_bom;
    ASSERT_TRUE(doc.save_file("direct.xml", "", flags));
    ASSERT_TRUE(AtomicFile::WriteXml("atomic.xml", doc, "", flags));
    EXPECT_EQ(ReadTextFile("atomic.xml"), ReadTextFile("direct.xml"));
}

// The tests' full disk: each write fails and says so, the old file stays.
TEST(AtomicFile, AFullDiskFailsEveryWriteAndKeepsTheOldFile)
{
    TempDir dir;
    ASSERT_TRUE(AtomicFile::Write("old.txt", "kept"));
    {
        const AtomicFile::FULL_DISK full;
        std::string error;
        EXPECT_FALSE(AtomicFile::Write("old.txt", "new", &error));
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        EXPECT_FALSE(AtomicFile::Write("new.txt", "new"));
    }
    EXPECT_EQ(ReadTextFile("old.txt"), "kept");
    EXPECT_EQ(FilesIn(dir.Root()), 1);
    EXPECT_TRUE(AtomicFile::Write("new.txt", "written")) << "room again";
}
