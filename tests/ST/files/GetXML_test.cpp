#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "PugiAllocations.h"
#include "TestPack.h"
#include "TextFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/iFile.h"

namespace {

char kPack[] = "DATA/editions";
char kPass[] = "kwef7";

const char kPlain[] = "<e><from var=\"disk\"/></e>";
const char kPacked[] = "<e><from var=\"pack\"/></e>";

// Where the document came from, or what went wrong.
std::string Source(const std::unique_ptr<pugi::xml_document>& doc)
{
    if (doc == nullptr)
        return "null";
    const char* from = doc->child("e").child("from").attribute("var").value();
    return *from != '\0' ? from : "empty";
}

class GetXMLTest : public testing::Test {
protected:
    TempDir dir;
    CaptureStdout quiet;

    void SetUp() override { std::filesystem::create_directory("DATA"); }
    void TearDown() override
    {
        QAL::ifile.ZipCloze();
    }
    static std::unique_ptr<pugi::xml_document> Get(char* pack)
    {
        const QAL::PACK_SCOPE scope(pack, kPass);
        return QAL::GetXML("editions.xml");
    }
};

} // namespace

TEST_F(GetXMLTest, PlainFileServesWhenNoPackIsSetOrThePackIsMissing)
{
    WriteTextFile("editions.xml", kPlain);
    EXPECT_EQ(Source(Get(nullptr)), "disk");
    EXPECT_EQ(Source(Get(kPack)), "disk");
    ASSERT_TRUE(WritePack("DATA/other", {{"editions.xml", kPacked, kPass}}));
    EXPECT_EQ(Source(Get(kPack)), "disk");
}

TEST_F(GetXMLTest, APresentPackWinsOverThePlainFile)
{
    WriteTextFile("editions.xml", kPlain);
    ASSERT_TRUE(WritePack(kPack, {{"a.xml", "<a/>", kPass}, {"editions.xml", kPacked, kPass}}));
    EXPECT_EQ(Source(Get(kPack)), "pack");
}

TEST_F(GetXMLTest, APresentPackThatCannotServeTheEntryGivesNull)
{
    WriteTextFile("editions.xml", kPlain);
    ASSERT_TRUE(WritePack(kPack, {{"Editions.xml", kPacked, kPass}}));
    EXPECT_EQ(Source(Get(kPack)), "null");
    ASSERT_TRUE(WritePack(kPack, {{"editions.xml", kPacked, "other"}}));
    EXPECT_EQ(Source(Get(kPack)), "null");
}

TEST_F(GetXMLTest, MalformedOrMissingDocumentsAreEmptyNotHalfRead)
{
    EXPECT_EQ(Source(Get(nullptr)), "empty");
    WriteTextFile("editions.xml", "<e><from var=\"disk\"/><broken>");
    EXPECT_EQ(Source(Get(nullptr)), "empty");
    ASSERT_TRUE(WritePack(kPack, {{"editions.xml", "<e><from var=\"pack\"/><broken>", kPass}}));
    EXPECT_EQ(Source(Get(kPack)), "empty");
}

// A folder opens like a file, and its "size" is 2^63: only regular files are
// read, so the XML library is never asked for such a block.
TEST_F(GetXMLTest, AFolderWhereADocumentIsExpectedIsNotRead)
{
    std::filesystem::create_directory("editions.xml");
    PugiAllocations allocations;
    pugi::xml_document doc;
    EXPECT_FALSE(QAL::LoadXmlFile(doc, "editions.xml"));
    EXPECT_EQ(Source(Get(nullptr)), "empty");
    EXPECT_LT(allocations.Largest(), size_t{1} << 20);
}
