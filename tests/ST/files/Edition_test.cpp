#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "CaptureStdout.h"
#include "PackKeys.h"
#include "TempDir.h"
#include "TestPack.h"
#include "TextFile.h"
#include "ST/files/Edition.h"
#include "ST/files/iFile.h"

namespace {

// An edition document naming everything but the node missing.
std::string EditionWithout(const std::string& missing)
{
    const std::pair<std::string, std::string> nodes[] = {
        {"url_file", "site.url"}, {"exe_file", "setup.sh"}, {"splash1", "a.png"}, {"splash2", "b.png"}};
    std::string text = "<edition>";
    for (const auto& [name, value] : nodes) {
        if (name != missing)
            text += "<" + name + " param=\"" + value + "\"/>";
    }
    return text + "</edition>";
}

const std::string kFull = EditionWithout("");

class EditionTest : public testing::Test {
protected:
    TempDir dir;

    void SetUp() override { gEdition = {}; }
    void TearDown() override
    {
        gEdition = {};
        QAL::ifile.ZipCloze();
    }
    // Runs LoadEdition and returns its trace.
    static std::string Load()
    {
        CaptureStdout out;
        LoadEdition();
        EXPECT_EQ(QAL::ifile.currentPack, nullptr);
        EXPECT_EQ(QAL::ifile.currentPass, nullptr);
        return out.Take();
    }
};

void ExpectEdition(const char* url, const char* exe, const char* splash1, const char* splash2)
{
    EXPECT_EQ(gEdition.urlFile, url);
    EXPECT_EQ(gEdition.exeFile, exe);
    EXPECT_EQ(gEdition.splash1, splash1);
    EXPECT_EQ(gEdition.splash2, splash2);
}

} // namespace

TEST_F(EditionTest, NothingToReadLeavesTheEditionEmpty)
{
    EXPECT_EQ(Load(), "LoadEdition...\n node \"url_file\" not found\n");
    ExpectEdition("", "", "", "");
}

TEST_F(EditionTest, PlainFileNamesAllFour)
{
    WriteTextFile("editions.xml", kFull);
    EXPECT_EQ(Load(), "LoadEdition...\nLoadEdition... OK\n");
    ExpectEdition("site.url", "setup.sh", "a.png", "b.png");
}

TEST_F(EditionTest, AMissingNodeLeavesTheEditionAsItWas)
{
    const struct {
        const char* node;
        const char* trace;
    } cases[] = {
        {"url_file", " node \"url_file\" not found"},
        {"exe_file", " node \"exe_file\" not found"},
        {"splash1", " node \"nodeSplash1\" not found"},
        {"splash2", " node \"nodeSplash2\" not found"},
    };
    for (const auto& c : cases) {
        WriteTextFile("editions.xml", EditionWithout(c.node));
        gEdition = {"old.url", "old.sh", "", ""};
        EXPECT_EQ(Load(), std::string("LoadEdition...\n") + c.trace + "\n") << c.node;
        ExpectEdition("old.url", "old.sh", "", "");
    }
}

TEST_F(EditionTest, ThePackEncryptedWithThePackPasswordComesFirst)
{
    WriteTextFile("editions.xml", "<e/>");
    std::filesystem::create_directory("DATA");
    ASSERT_TRUE(WritePack("DATA/editions", {{"editions.xml", kFull, KUSOCHKI_PACK_PASSWORD}}));
    EXPECT_EQ(Load(), "LoadEdition...\nLoadEdition... OK\n");
    ExpectEdition("site.url", "setup.sh", "a.png", "b.png");
}

TEST_F(EditionTest, APackWithoutTheDocumentKeepsTheEdition)
{
    WriteTextFile("editions.xml", kFull);
    std::filesystem::create_directory("DATA");
    ASSERT_TRUE(WritePack("DATA/editions", {{"other.xml", kFull, KUSOCHKI_PACK_PASSWORD}}));
    EXPECT_EQ(Load(), "LoadEdition...\nZip not find editions.xml\n");
    ExpectEdition("", "", "", "");
}
