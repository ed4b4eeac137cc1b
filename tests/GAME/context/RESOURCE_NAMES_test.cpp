#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/XmlValues.h"

namespace {

void ReadResourceFile()
{
    pugi::xml_document doc;
    QAL::LoadXmlFile(doc, "resource.xml");
    GAME::ReadResource(doc, GAME::Ctx().res);
}

std::string DefaultResourceText()
{
    CaptureStdout quiet;
    GAME::SaveDefaultResource();
    return ReadTextFile("resource.xml");
}

void ReadResourceText(const std::string& text)
{
    WriteTextFile("resource.xml", text);
    CaptureStdout quiet;
    ReadResourceFile();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The sound list in the order of the file: the music between the rotation
// sounds and groups_arrive.
const std::vector<std::string> kSoundNames = {
    "button_disabled", "button_over", "button_play_press", "button_press", "close_pocket", "element_arrive",
    "element_connection_high", "element_connection_med", "element_connection_low", "element_pickup",
    "element_put", "element_rotation", "element_rotation_wrong", "game_01", "game_02", "groups_arrive",
    "gui_click", "level_win", "puzzle_over", "puzzle_selection", "tools_hint", "tools_sort", "use_pocket",
    "window_close", "window_open", "tools_on", "tools_off"};

} // namespace

TEST(ResourceFile, DefaultFileReadsBackAsTheDefaults)
{
    TempDir dir;
    DefaultResourceText();
    ReadResourceFile();

    const struct {
        char* global;
        const char* value;
    } cases[] = {
        {GAME::Ctx().res.C_NAME_PROGRESS_FILE, "Progress.xml"}, {GAME::Ctx().res.chFONT_BIG, "Font_big.fnt"}, {GAME::Ctx().res.chFONT_COMIX, "PuzzleComix.fnt"},
        {GAME::Ctx().res.chFONT_LOADING, "Font_big.fnt"}, {GAME::Ctx().res.chFONT_EXPENSE, "numbers.fnt"}, {GAME::Ctx().res.C_NAME_PACK_LOADING, "DATA/loading"},
        {GAME::Ctx().res.C_NAME_PACK_MUSIC, "DATA/music"}, {GAME::Ctx().res.C_NAME_PACK_IMAGE_MED, "DATA/mid"},
        {GAME::Ctx().res.chMAIN_MENU_UP_PANELKA, "up_panel.png"}, {GAME::Ctx().res.chMAIN_MENU_LENOLIUM, "lenolium.jpg"},
        {GAME::Ctx().res.chPARTIC_ICE_PIECE, "ice_piece.png"}, {GAME::Ctx().res.chBOOK_1_1, "1-1.png"}, {GAME::Ctx().res.chBOOK_2_3, "2-3.png"},
        {GAME::Ctx().res.chBOOK_5_3, "5-3.png"}, {GAME::Ctx().res.chCURNAME, "Cursor.png"}, {GAME::Ctx().res.chGALLERY_BUTTON, "gallery_button.png"},
        {GAME::Ctx().res.chSTBACK, "window_standart.png"}, {GAME::Ctx().res.chTEXT_TROFEI_EXTENSION, ".png"},
        {GAME::Ctx().res.chTEXT_TROFEI_SAGE_PATH, "trofi_mudrec"}, {GAME::Ctx().res.chTEXT_TROFEI_OVERLORD_PATH, "trofi_povelitel.png"},
        {GAME::Ctx().res.chLIDERUNDER, "under_table.png"}, {GAME::Ctx().res.chEDITBOX, "edit_name_box.png"}, {GAME::Ctx().res.chFORTEPIANO, "fortepiano.png"},
        {GAME::Ctx().res.chCHANGE_PLAYER, "change_player.png"}, {GAME::Ctx().res.C_SPLASH_LOGO1, ""}, {GAME::Ctx().res.C_SPLASH_LOGO2, ""},
        {GAME::Ctx().res.chROTATION_TEXT, "rotation_text.png"}, {GAME::Ctx().res.chBUTTONSETTINGS, "settings_button.png"}, {GAME::Ctx().res.chX, "close_button.png"},
        {GAME::Ctx().res.chPOCKETFIX, "pocket2-2.png"}, {GAME::Ctx().res.chROT_NO, "complit_no_rotation.png"}, {GAME::Ctx().res.chLOADSPR, "Loading.png"},
        {GAME::Ctx().res.chAUTOR_PIC, "avtor_fon.png"}, {GAME::Ctx().res.chFAQ_MOUSE_2, "windows_FAQ_fon3.png"},
        {GAME::Ctx().res.chSND_BUTTON_DISABLED, "button_disabled.ogg"}, {GAME::Ctx().res.chSND_EL_ROTAION_WRONG, "element_rotation_wrong.ogg"},
        {GAME::Ctx().res.chSND_BACK_1, "game_01.ogg"}, {GAME::Ctx().res.chSND_BACK_2, "game_02.ogg"}, {GAME::Ctx().res.chSND_GROUP_ARRIVE, "groups_arrive.ogg"},
        {GAME::Ctx().res.chSND_TOOL_OFF, "tools_off.ogg"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.global, c.value);
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_BIG, -8);
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_SMALL, -6);
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_LOADING, -8);
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_EXPENSE, -8);
}

TEST(ResourceFile, SoundGroupHoldsTheTwentySevenSoundsInOrder)
{
    TempDir dir;
    DefaultResourceText();
    pugi::xml_document doc;
    ASSERT_TRUE(QAL::LoadXmlFile(doc, "resource.xml"));
    std::vector<std::string> names;
    for (const pugi::xml_node& sound : doc.child("resource").child("sound").children()) {
        names.push_back(sound.name());
        EXPECT_EQ(std::string(sound.attribute("var").value()), std::string(sound.name()) + ".ogg");
    }
    EXPECT_EQ(names, kSoundNames);
}

TEST(ResourceFile, DefaultFileHasAByteOrderMarkAndOneUnindentedElementPerLine)
{
    TempDir dir;
    const std::string text = DefaultResourceText();
    ASSERT_EQ(text.rfind("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<resource>\n<progress_file var=\"Progress.xml\" />\n"
                         "<fonts>\n<big_font var=\"Font_big.fnt\" space=\"-8\" />\n",
                         0),
              0u);
    EXPECT_NE(text.find("\n<cursor var=\"Cursor.png\" />\n"), std::string::npos);
    EXPECT_EQ(text.find("\n "), std::string::npos);
    EXPECT_EQ(text.find("\n\t"), std::string::npos);
    EXPECT_EQ(text.find("<fs1"), std::string::npos);
    EXPECT_EQ(text.find("<fs2"), std::string::npos);
    EXPECT_TRUE(text.ends_with("</sound>\n</resource>\n"));
}

TEST(ResourceFile, EntriesCountByPositionNotByName)
{
    TempDir dir;
    const std::string defaults = DefaultResourceText();

    ReadResourceText(Replaced(Replaced(defaults, "<big_font ", "<anything "),
                              "<progress_file var=\"Progress.xml\"", "<first var=\"Mine.xml\""));
    EXPECT_STREQ(GAME::Ctx().res.C_NAME_PROGRESS_FILE, "Mine.xml");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_BIG, "Font_big.fnt");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_COMIX, "PuzzleComix.fnt");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_EXPENSE, "numbers.fnt");

    ReadResourceText(Replaced(defaults, "<big_font var=\"Font_big.fnt\" space=\"-8\" />\n", ""));
    EXPECT_STREQ(GAME::Ctx().res.chFONT_BIG, "PuzzleComix.fnt");
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_BIG, -6);
    EXPECT_STREQ(GAME::Ctx().res.chFONT_COMIX, "Font_big.fnt");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_LOADING, "numbers.fnt");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_EXPENSE, "");
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_EXPENSE, 0);
    EXPECT_STREQ(GAME::Ctx().res.C_NAME_PACK_LOADING, "DATA/loading");
}

TEST(ResourceFile, GroupsAreFoundByNameAndSinglesCarryTheirOwnValue)
{
    TempDir dir;
    ReadResourceText(
        "<r>\n"
        "text before the elements\n"
        "<p var=\"P.xml\"/>\n"
        "<fs1 var=\"logo.png\"/>\n"
        "<sound><a var=\"x.ogg\"/>comment-like text<b var=\"y.ogg\"/></sound>\n"
        "<cursor var=\"C.png\"><inner var=\"no\"/></cursor>\n"
        "</r>\n");
    EXPECT_STREQ(GAME::Ctx().res.C_NAME_PROGRESS_FILE, "P.xml");
    EXPECT_STREQ(GAME::Ctx().res.C_SPLASH_LOGO1, "logo.png");
    EXPECT_STREQ(GAME::Ctx().res.chCURNAME, "C.png");
    EXPECT_STREQ(GAME::Ctx().res.chSND_BUTTON_DISABLED, "x.ogg");
    EXPECT_STREQ(GAME::Ctx().res.chSND_BUTTON_OVER, "y.ogg");
    EXPECT_STREQ(GAME::Ctx().res.chSND_BUTTON_PLAY, "");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_BIG, "");
    EXPECT_STREQ(GAME::Ctx().res.chBOOK_1_1, "");
}

TEST(ResourceFile, MalformedFileReadsAsEmpty)
{
    TempDir dir;
    const std::string defaults = DefaultResourceText();
    ReadResourceText(defaults.substr(0, defaults.find("<book>")));
    EXPECT_STREQ(GAME::Ctx().res.C_NAME_PROGRESS_FILE, "");
    EXPECT_STREQ(GAME::Ctx().res.chFONT_BIG, "");
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_BIG, 0);
    EXPECT_STREQ(GAME::Ctx().res.C_NAME_PACK_MUSIC, "");
}

TEST(ResourceFile, TracesTheLeftCornerAndItsLength)
{
    TempDir dir;
    DefaultResourceText();
    CaptureStdout out;
    ReadResourceFile();
    EXPECT_EQ(out.Take(), "left_corner.png  15\n");
}

TEST(ResourceFile, SavingTracesTheWorkingDirectory)
{
    TempDir dir;
    CaptureStdout out;
    EXPECT_TRUE(GAME::SaveDefaultResource());
    EXPECT_EQ(out.Take(), "SAVE_DEFAULT_RESOURCE ...\n" + std::filesystem::current_path().string() +
                              "\nSAVE_DEFAULT_RESOURCE   OK\n");
    EXPECT_TRUE(std::filesystem::is_regular_file("resource.xml"));
}

TEST(ResourceFile, SavingThatFailsIsNotReportedAsDone)
{
    TempDir dir;
    std::filesystem::create_directory("resource.xml");
    CaptureStdout out;
    EXPECT_FALSE(GAME::SaveDefaultResource());
    EXPECT_TRUE(out.Take().ends_with("\nSAVE_DEFAULT_RESOURCE   FAILED\n"));
    EXPECT_TRUE(std::filesystem::is_directory("resource.xml")) << "what stood there is left";
}

// Letter spacing is added once per letter: a hostile one must not overflow a
// line's width.
TEST(ResourceFile, LetterSpacingIsClampedToWhatCanBeDrawn)
{
    TempDir dir;
    const std::string defaults = DefaultResourceText();
    ReadResourceText(Replaced(Replaced(defaults, "space=\"-8\"", "space=\"2147483647\""), "space=\"-6\"",
                              "space=\"-2147483648\""));
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_BIG, QAL::MAX_DRAWN_SPAN);
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_SMALL, -QAL::MAX_DRAWN_SPAN);
    EXPECT_EQ(GAME::Ctx().res.FONT_SPACE_LOADING, -8) << "sane values are kept";
}

// The file is read by position, so a removed line shifts the names after it;
// at least the trace says so.
TEST(ResourceFile, AFileWithFewerEntriesThanExpectedIsTraced)
{
    TempDir dir;
    const std::string defaults = DefaultResourceText();
    WriteTextFile("resource.xml", Replaced(defaults, "<big_font var=\"Font_big.fnt\" space=\"-8\" />\n", ""));
    CaptureStdout out;
    ReadResourceFile();
    EXPECT_NE(out.Take().find("resource.xml has 1 entry fewer than expected"), std::string::npos);

    WriteTextFile("resource.xml", defaults.substr(0, defaults.find("<sound>")) + "</resource>\n");
    CaptureStdout noSounds;
    ReadResourceFile();
    EXPECT_NE(noSounds.Take().find("resource.xml has 27 entries fewer than expected"), std::string::npos);
}
