#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/GetXML.h"

namespace {

void ReadConfigFile()
{
    pugi::xml_document doc;
    QAL::LoadXmlFile(doc, "config.xml");
    GAME::ReadConfig(doc, GAME::Ctx().cfg);
}

void ReadConfigText(const std::string& text)
{
    WriteTextFile("config.xml", text);
    ReadConfigFile();
}

} // namespace

TEST(ConfigFile, DefaultFileReadsBackAsTheDefaults)
{
    TempDir dir;
    GAME::SaveDefaultConfig();
    ReadConfigFile();

    EXPECT_EQ(GAME::Ctx().cfg.C_WHITE_SPLAIN_EXTRA, 70);
    EXPECT_EQ(GAME::Ctx().cfg.C_FONT_MAIN_COLOR, static_cast<int>(0xFF2E4577u));
    EXPECT_EQ(GAME::Ctx().cfg.PLAY_PANEL_BUTTON_HINT_COLOR_BORDR, static_cast<int>(0xFFFFCC00u));
    EXPECT_EQ(GAME::Ctx().cfg.PLAY_PANEL_BUTTON_HINT_COLOR_BACK, static_cast<int>(0x88FFFFFFu));
    EXPECT_EQ(GAME::Ctx().cfg.BLACK_TRANSLUVENT, static_cast<int>(0x99000010u));
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BUTTONSOKANDCANCELINDENTY, 0.45f);
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 150);
    EXPECT_EQ(GAME::Ctx().cfg.C_DELETESAVES, 0);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.C_TIME_FOR_RESET_VIDEO_MODE, 15.0f);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.C_TIME_FOR_SHOW_HINT_FRAME_CHOISE, 0.3f);
    EXPECT_EQ(GAME::Ctx().cfg.C_COLOR_BACKGROUND_0, static_cast<int>(0xFFFFD5D5u));
    EXPECT_EQ(GAME::Ctx().cfg.C_COLOR_BACKGROUND_1, static_cast<int>(0xFFD4FFC3u));
    EXPECT_EQ(GAME::Ctx().cfg.C_COLOR_BACKGROUND_2, static_cast<int>(0xFF95ABFDu));
    EXPECT_EQ(GAME::Ctx().cfg.C_COLOR_BACKGROUND_3, static_cast<int>(0xFFFFFFFFu));

    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.C_BOOKMAXFRAMEROTATION, 0.0f);
    EXPECT_EQ(GAME::Ctx().cfg.offsetfrompage, 65);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.SIZEOFFRAMESINBOOKPSNT, 0.6f);
    EXPECT_EQ(GAME::Ctx().cfg.COUNTPIXELFORFRAMEONBOOK, 20);
    EXPECT_EQ(GAME::Ctx().cfg.C_COUNTPIXELFORFRAMESOFFSET, -20);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.C_FRAMES_EXTRA_BOUNDBOX, 1.3f);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BOOKOPTSIZEULX, 0.1f);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BOOKOPTSIZEULY, 0.15f);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BOOKOPTSIZEDRX, 0.9f);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BOOKOPTSIZEDRY, 0.85f);

    const int thresholds[] = {GAME::Ctx().cfg.COLLECTOR_1, GAME::Ctx().cfg.COLLECTOR_2, GAME::Ctx().cfg.COLLECTOR_3, GAME::Ctx().cfg.COLLECTOR_4, GAME::Ctx().cfg.COLLECTOR_5,
                              GAME::Ctx().cfg.JIGSAW_MASTER_1, GAME::Ctx().cfg.JIGSAW_MASTER_2, GAME::Ctx().cfg.JIGSAW_MASTER_3,
                              GAME::Ctx().cfg.ENDURANCE_1, GAME::Ctx().cfg.ENDURANCE_2, GAME::Ctx().cfg.ENDURANCE_3, GAME::Ctx().cfg.ENDURANCE_4,
                              GAME::Ctx().cfg.MEDITATION_1, GAME::Ctx().cfg.MEDITATION_2, GAME::Ctx().cfg.MEDITATION_3, GAME::Ctx().cfg.MEDITATION_4,
                              GAME::Ctx().cfg.BICH_1, GAME::Ctx().cfg.BICH_2, GAME::Ctx().cfg.BICH_3, GAME::Ctx().cfg.BICH_4,
                              GAME::Ctx().cfg.SAGE_1, GAME::Ctx().cfg.SAGE_2, GAME::Ctx().cfg.SAGE_3, GAME::Ctx().cfg.SAGE_4, GAME::Ctx().cfg.SAGE_5, GAME::Ctx().cfg.SAGE_6};
    const int expected[] = {10, 100, 1000, 10000, 1000000, 10000, 100000, 1000000, 10, 100, 500, 1000,
                            3600, 18000, 36000, 180000, 1, 5, 10, 20, 5, 10, 15, 30, 50, 100};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(thresholds[i], expected[i]) << "threshold " << i;

    // Not in the default file, and never left empty.
    EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_PRODUCT_NAME, "Kusochki");
    EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_COMPANY_NAME, "Kusochki");
}

TEST(ConfigFile, DefaultFileIsTabIndentedSignedDecimalAndPercentG)
{
    TempDir dir;
    GAME::SaveDefaultConfig();
    const std::string text = ReadTextFile("config.xml");

    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << "no byte-order mark";
    EXPECT_NE(text.find("\n<config>\n\t<white_splain_extra var=\"70\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<font_main_color var=\"-13744777\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<button_sokand_cancel_identy var=\"0.45\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<book>\n\t\t<max_frame_rotation var=\"0\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t<trofy>\n\t\t<collector_1 var=\"10\" />\n"), std::string::npos);
    EXPECT_NE(text.find("\t\t<sage_6 var=\"100\" />\n\t</trofy>\n</config>\n"), std::string::npos);
    EXPECT_EQ(text.find("product"), std::string::npos);
    EXPECT_EQ(text.find("company"), std::string::npos);
}

TEST(ConfigFile, ColourReadsOnlyFromSignedDecimal)
{
    TempDir dir;
    const struct {
        const char* text;
        int value;
    } cases[] = {{"-13744777", static_cast<int>(0xFF2E4577u)}, {"0xFF2E4577", 0}, {"4281222519", INT_MAX}};
    for (const auto& c : cases) {
        ReadConfigText(std::string("<config><font_main_color var=\"") + c.text + "\"/></config>");
        EXPECT_EQ(GAME::Ctx().cfg.C_FONT_MAIN_COLOR, c.value) << c.text;
    }
}

TEST(ConfigFile, KeysAreFoundByNameUnderTheirGroup)
{
    TempDir dir;
    ReadConfigText(
        "<anything>"
        "<trofy><sage_1 var=\"9\"/><inconstancy_4 var=\"20\"/></trofy>"
        "<offset_from_page var=\"99\"/>"   // belongs under book
        "<book><opt_size_DRY var=\"0.5\"/></book>"
        "<max_save var=\"3\"/>"
        "</anything>");
    EXPECT_EQ(GAME::Ctx().cfg.BICH_4, 20);
    EXPECT_EQ(GAME::Ctx().cfg.SAGE_1, 9);
    EXPECT_EQ(GAME::Ctx().cfg.BICH_1, 0);
    EXPECT_EQ(GAME::Ctx().cfg.offsetfrompage, 0);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BOOKOPTSIZEDRY, 0.5f);
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 3);
    EXPECT_EQ(GAME::Ctx().cfg.C_WHITE_SPLAIN_EXTRA, 0);
}

TEST(ConfigFile, MalformedFileReadsAsEmpty)
{
    TempDir dir;
    GAME::SaveDefaultConfig();
    ReadConfigFile();
    // Cut after the first values: nothing of it may count.
    const std::string whole = ReadTextFile("config.xml");
    ReadConfigText(whole.substr(0, whole.find("<book>")));
    EXPECT_EQ(GAME::Ctx().cfg.C_MAX_SAVES, 0);
    EXPECT_EQ(GAME::Ctx().cfg.C_FONT_MAIN_COLOR, 0);
    EXPECT_FLOAT_EQ(GAME::Ctx().cfg.BUTTONSOKANDCANCELINDENTY, 0.0f);
    EXPECT_EQ(GAME::Ctx().cfg.SAGE_6, 0);
}

TEST(ConfigFile, ProductAndCompanyAlwaysMakeAFolderOfTheirOwn)
{
    TempDir dir;
    const struct {
        const char* text;
        const char* name;
    } cases[] = {{"Пазлы", "Пазлы"}, {"", "Kusochki"}, {".", "Kusochki"}, {"..", "Kusochki"},
                 {"a/b", "Kusochki"}, {"...", "..."}};
    for (const auto& c : cases) {
        ReadConfigText(std::string("<config><product var=\"") + c.text + "\"/><company var=\"" + c.text +
                       "\"/></config>");
        EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_PRODUCT_NAME, c.name) << c.text;
        EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_COMPANY_NAME, c.name) << c.text;
    }
    ReadConfigText("<config/>");
    EXPECT_STREQ(GAME::Ctx().cfg.chTEXT_PRODUCT_NAME, "Kusochki");
}
