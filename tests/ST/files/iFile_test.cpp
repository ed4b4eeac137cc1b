#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "TempProfile.h"
#include "TestPack.h"
#include "ST/files/iFile.h"
#include "PeakResident.h"

using QAL::iFile;

namespace {

std::string Bytes(const iFile& f) { return std::string(reinterpret_cast<const char*>(f.data), f.dataSize); }

} // namespace

TEST(iFilePack, FindsOnlyTheExactNameAndReadsWithThePassword)
{
    TempDir dir;
    ASSERT_TRUE(WritePack("p.zip", {{"gfx/a.png", "nested"}, {"A.png", "upper", "kwef7"}, {"a.png", "lower", "kwef7"}}));
    iFile f;
    ASSERT_EQ(f.ZipOpen("p.zip"), 1);
    ASSERT_EQ(f.ZipFindFile("a.png"), 1);
    EXPECT_STREQ(f.entryName, "a.png");
    ASSERT_EQ(f.ZipReadFile("kwef7"), 1);
    EXPECT_EQ(Bytes(f), "lower");
    ASSERT_EQ(f.ZipFindFile("gfx/a.png"), 1);
    ASSERT_EQ(f.ZipReadFile(nullptr), 1);
    EXPECT_EQ(Bytes(f), "nested");
    EXPECT_EQ(f.ZipClearData(), 1);
    EXPECT_EQ(f.data, nullptr);
    EXPECT_EQ(f.ZipCloze(), 1);
    EXPECT_EQ(f.ZipOpen("missing.zip"), -1);
}

TEST(iFilePack, MissingEntryIsTraced)
{
    TempDir dir;
    ASSERT_TRUE(WritePack("p.zip", {{"one.xml", "1"}}));
    iFile f;
    ASSERT_EQ(f.ZipOpen("p.zip"), 1);
    CaptureStdout out;
    EXPECT_NE(f.ZipFindFile("two.xml"), 1);
    EXPECT_EQ(out.Take(), "Zip not find two.xml\n");
}

TEST(iFilePack, WrongPasswordOrDamageFails)
{
    TempDir dir;
    const std::string text(4000, 'x');
    ASSERT_TRUE(WritePack("p.zip", {{"deflated.txt", text, "kwef7"}, {"stored.txt", "plain bytes here", "kwef7", true}}));
    iFile f;
    ASSERT_EQ(f.ZipOpen("p.zip"), 1);
    for (const char* name : {"deflated.txt", "stored.txt"}) {
        ASSERT_EQ(f.ZipFindFile(name), 1);
        // A wrong password may even pass the one-byte header check: the
        // length or the checksum catches it.
        for (const char* wrong : {"nope", "kwef8", "", "qobzt.vrn"}) {
            CaptureStdout out;
            EXPECT_EQ(f.ZipReadFile(wrong), -1) << name << " with " << wrong;
            EXPECT_EQ(f.data, nullptr);
        }
        EXPECT_EQ(f.ZipReadFile("kwef7"), 1) << name;
    }
    EXPECT_EQ(Bytes(f), "plain bytes here");

    // Flip a byte inside the compressed data of the first entry.
    f.ZipCloze();
    std::fstream raw("p.zip", std::ios::in | std::ios::out | std::ios::binary);
    raw.seekp(60);
    raw.put('\x55');
    raw.close();
    ASSERT_EQ(f.ZipOpen("p.zip"), 1);
    ASSERT_EQ(f.ZipFindFile("deflated.txt"), 1);
    CaptureStdout out;
    EXPECT_EQ(f.ZipReadFile("kwef7"), -1);
}

namespace {

// Overwrites a size field of every local and central header of a pack.
void DamageSizeField(const std::string& path, bool compressed, uint32_t value)
{
    std::fstream raw(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    const struct {
        const char* signature;
        size_t compressedAt;
    } headers[] = {{"PK\x03\x04", 18}, {"PK\x01\x02", 20}};
    for (const auto& h : headers) {
        for (size_t at = bytes.find(h.signature); at != std::string::npos; at = bytes.find(h.signature, at + 4)) {
            const size_t field = at + h.compressedAt + (compressed ? 0 : 4);
            for (int i = 0; i < 4; ++i)
                bytes[field + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    raw.seekp(0);
    raw.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// A size field is only believed as far as the archive can hold it; an entry
// that cannot be read says so.
TEST(iFilePack, SizeFieldsBeyondTheArchiveAreRefusedAndTraced)
{
    const long peakBefore = PeakResidentKb();
    for (const bool compressed : {false, true}) {
        for (const uint32_t size : {0xFFFFFFFFu, 0x7FFFFFFFu, 200000u}) {
            for (const bool stored : {false, true}) {
                TempDir dir;
                ASSERT_TRUE(WritePack("p.zip", {{"big.png", std::string(3000, 'b'), "kwef7", stored}}));
                DamageSizeField("p.zip", compressed, size);
                iFile f;
                CaptureStdout out;
                ASSERT_EQ(f.ZipOpen("p.zip"), 1);
                ASSERT_EQ(f.ZipFindFile("big.png"), 1);
                EXPECT_EQ(f.ZipReadFile("kwef7"), -1) << compressed << " " << size << " " << stored;
                EXPECT_EQ(f.data, nullptr);
                EXPECT_NE(out.Take().find("big.png"), std::string::npos)
                    << "the failed read names its entry: " << compressed << " " << size << " " << stored;
            }
        }
    }
    EXPECT_LT(PeakResidentKb() - peakBefore, 64 * 1024) << "kB more at the peak";
}

TEST(iFileFolders, CreateDirCodes)
{
    TempDir dir;
    iFile f;
    EXPECT_EQ(f.CreateDir("new"), 0);
    std::ofstream(dir.Path("new/keep.txt")) << "x";
    EXPECT_EQ(f.CreateDir("new"), 1);
    EXPECT_TRUE(f.CheckFileExist("new/keep.txt")) << "an existing folder is left alone";
    EXPECT_EQ(f.CreateDir("absent/child"), 2);
    EXPECT_FALSE(f.CheckFileExist("absent"));
}

TEST(iFileFolders, FindDirListsNewestFirst)
{
    TempDir dir;
    iFile f;
    for (const char* name : {"A", "B", "C"})
        f.CreateDir(name);
    std::ofstream("file.pzl") << "x";
    std::ofstream("other.txt") << "x";

    QAL::QALVECPTR<char*>* folders = f.FindDir(dir.Root().c_str(), "*", 1);
    std::vector<std::pair<int, std::string>> seen;
    for (auto* n = folders; n != nullptr;) {
        seen.emplace_back(n->index, n->name);
        auto* next = n->next;
        delete[] n->name;
        delete n;
        n = next;
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 2);
    EXPECT_EQ(seen[2].first, 0);
    // The order follows the folder's own enumeration, reversed.
    std::vector<std::string> names;
    for (auto& s : seen)
        names.push_back(s.second);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));

    QAL::QALVECPTR<char*>* pzl = f.FindDir(dir.Root().c_str(), "*.pzl", 0);
    ASSERT_NE(pzl, nullptr);
    EXPECT_STREQ(pzl->name, "file.pzl");
    EXPECT_EQ(pzl->next, nullptr);
    delete[] pzl->name;
    delete pzl;
    EXPECT_EQ(f.FindDir(dir.Root().c_str(), "*", 2), nullptr);
    EXPECT_EQ(f.FindDir("no-such-folder", "*", 0), nullptr);
}

TEST(iFileFolders, DirDelRemovesReadOnlyFilesAndSubfolders)
{
    TempDir dir;
    iFile f;
    std::filesystem::create_directories("player/saves");
    std::ofstream("player/set.bin") << "x";
    std::ofstream("player/saves/1.pzl") << "x";
    ::chmod("player/set.bin", 0444);
    EXPECT_TRUE(f.DirDel("player"));
    EXPECT_FALSE(f.CheckFileExist("player"));
    EXPECT_FALSE(f.DirDel("player"));
    EXPECT_FALSE(f.DirDel(nullptr));
}

TEST(iFileFiles, ReadCreateTruncateDelete)
{
    TempDir dir;
    iFile f;
    char* text = f.FileRead("fresh.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    delete[] text;
    EXPECT_TRUE(f.CheckFileExist("fresh.txt")) << "a missing file is created empty";

    std::ofstream("full.txt") << "content";
    EXPECT_EQ(f.CreateNewEmptyFile("full.txt"), 0);
    EXPECT_EQ(std::filesystem::file_size("full.txt"), 0u);
    EXPECT_EQ(f.CreateNewEmptyFile("never.txt"), 1);
    EXPECT_FALSE(f.CheckFileExist("never.txt"));

    EXPECT_EQ(f.FileDel("full.txt"), 0);
    EXPECT_EQ(f.FileDel("full.txt"), 1);
}

TEST(iFileFiles, LinesAppendedAndPrepended)
{
    TempDir dir;
    iFile f;
    EXPECT_EQ(f.WriteInFileBack("log.txt", "one"), 0);
    EXPECT_EQ(f.WriteInFileBack("log.txt", "two"), 0);
    EXPECT_EQ(f.WriteInFileFirst("log.txt", "zero"), 0);
    EXPECT_EQ(TempProfile::Read(dir.Root() / "log.txt"), "zero\none\ntwo");
    EXPECT_EQ(f.WriteInFileFirst("new.txt", "only"), 0);
    EXPECT_EQ(TempProfile::Read(dir.Root() / "new.txt"), "only");
    EXPECT_EQ(f.WriteInFileBack("no-folder/x.txt", "y"), 1);
}

TEST(iFileFiles, RecordsKeepTheirStoredEncoding)
{
    TempDir dir;
    iFile f;
    const unsigned char record[] = {0x41, 0x0A, 0x42, 0x43};
    ASSERT_EQ(f.SaveData("r.bin", record, 4), 0);
    EXPECT_EQ(TempProfile::Read(dir.Root() / "r.bin"), std::string("\x41\x0D\x0A\x42\x43", 5));
    unsigned char back[4] = {};
    ASSERT_EQ(f.LoadData("r.bin", back, 4), 0);
    EXPECT_EQ(0, std::memcmp(back, record, 4));

    // 0x1A is an ordinary byte of a record (a score can hold it), and a lone
    // 0x0D stays as it is.
    const unsigned char tricky[] = {0x1A, 0x00, 0x0D, 0x0A, 0x0D, 0x7F, 0x1A, 0x0A};
    ASSERT_EQ(f.SaveData("t.bin", tricky, 8), 0);
    unsigned char got[8];
    std::memset(got, 0xEE, sizeof got);
    ASSERT_EQ(f.LoadData("t.bin", got, 8), 0);
    EXPECT_EQ(0, std::memcmp(got, tricky, 8));

    EXPECT_EQ(f.LoadData("absent.bin", got, 8), 1);
    EXPECT_EQ(f.SaveData("no-folder/x.bin", record, 4), 1);
}

TEST(iFileLog, InactiveUntilInitialised)
{
    TempDir dir;
    iFile f;
    EXPECT_EQ(f.Log("nothing"), 1);
    EXPECT_FALSE(f.CheckFileExist("game.log"));
    f.LogInit("game", nullptr);
    EXPECT_EQ(f.Log("a", 5), 0);
    EXPECT_EQ(f.Log(1.5f, false), 0);
    EXPECT_EQ(TempProfile::Read(dir.Root() / "game.log"), "1.500000\nInit\na\t5");
}

TEST(iFileFolders, DocumentsFolderFollowsXdg)
{
    TempProfile profile;
    iFile f;
    char* docs = f.GetFolderPath();
    ASSERT_NE(docs, nullptr);
    EXPECT_EQ(std::string(docs), profile.Root().string());
    delete[] docs;

    ::setenv("XDG_DATA_HOME", "relative/path", 1);
    const std::string home = std::getenv("HOME");
    docs = f.GetFolderPath();
    ASSERT_NE(docs, nullptr);
    EXPECT_EQ(std::string(docs), home + "/.local/share") << "a relative setting is ignored";
    delete[] docs;
}
