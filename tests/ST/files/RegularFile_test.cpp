// Files from outside are read only when they are regular files: a pipe, a
// device or a folder under the name is refused at once, never waited on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "Fifo.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/RegularFile.h"

using QAL::RegularFile;
namespace fs = std::filesystem;

TEST(RegularFile, ReadsFilesAndRefusesEverythingElseAtOnce)
{
    TempDir dir;
    WriteTextFile("file.txt", "bytes");
    fs::create_directory("folder");
    const Fifo fifo(dir.Root() / "pipe");
    ASSERT_TRUE(fifo.Made());
    struct Case {
        std::string path;
        RegularFile::STATE state;
        std::string bytes;
    } cases[] = {
        {"file.txt", RegularFile::READ, "bytes"},
        {"missing.txt", RegularFile::MISSING, ""},
        {"folder/missing.txt", RegularFile::MISSING, ""},
        {"file.txt/below", RegularFile::MISSING, ""},
        {"folder", RegularFile::UNREADABLE, ""},
        {fifo.path, RegularFile::UNREADABLE, ""},
        {"/dev/zero", RegularFile::UNREADABLE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = "stale";
        std::string why;
        RegularFile::STATE state = RegularFile::READ;
        EXPECT_FALSE(fifo.WaitsOn([&] { state = RegularFile::Read(c.path, bytes, &why); }));
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(why.empty(), c.state == RegularFile::READ);
        std::FILE* f = nullptr;
        EXPECT_FALSE(fifo.WaitsOn([&] { f = RegularFile::Open(c.path); }));
        EXPECT_EQ(f != nullptr, c.state == RegularFile::READ);
        if (f != nullptr)
            std::fclose(f);
    }
    std::string start;
    EXPECT_EQ(RegularFile::ReadStart("file.txt", 3, start), RegularFile::READ);
    EXPECT_EQ(start, "byt");
}

TEST(RegularFile, AFileThatCannotBeOpenedIsUnreadableNotMissing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    TempDir dir;
    WriteTextFile("locked.bin", "kept");
    ::chmod("locked.bin", 0);
    std::string bytes;
    EXPECT_EQ(RegularFile::Read("locked.bin", bytes), RegularFile::UNREADABLE);
}

TEST(RegularFile, OneLineFilesLoseOnlyTheirFinalLineEnd)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Вася", "Вася"},         {"Вася\n", "Вася"},   {"Вася\r\n", "Вася"},
        {"Вася\r", "Вася"},       {"Вася\n\n", "Вася\n"}, {"\n", ""},
        {"", ""},                 {"a\nb", "a\nb"},
    };
    for (const auto& [text, kept] : cases) {
        std::string s = text;
        RegularFile::DropLineEnd(s);
        EXPECT_EQ(s, kept) << text;
    }
}

TEST(RegularFile, KeptAsideUnderTheFirstFreeName)
{
    TempDir dir;
    WriteTextFile("set.bin", "one");
    WriteTextFile("set.bin.damaged1", "older");
    EXPECT_EQ(RegularFile::KeepAside("set.bin"), "set.bin.damaged2");
    EXPECT_FALSE(fs::exists("set.bin"));
    EXPECT_EQ(ReadTextFile("set.bin.damaged2"), "one");
    EXPECT_EQ(ReadTextFile("set.bin.damaged1"), "older");
    EXPECT_EQ(RegularFile::KeepAside("set.bin"), "") << "nothing there to move";
}
