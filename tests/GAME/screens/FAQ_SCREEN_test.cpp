// The help pages and the credits in the running game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GAME/context/CONTEXT.h"
#include "MenuGame.h"
#include "PieceHands.h"
#include "TempDir.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/players/PUZZLE_AUTHORS.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

using GAME::PUZZLE_AUTHORS;

namespace {

class Help : public MenuGame {
protected:
    void SetUp() override
    {
        MenuGame::SetUp();
        Settings().showFaq = true;
    }
};

} // namespace

// A new puzzle shows the mouse help after three seconds; it then holds the
// game until closed; taking a piece afterwards shows the pocket help once.
TEST_F(Help, TheMouseHelpThenThePocketHelpOncePerPlayer)
{
    ClickAt(*p.playButton);
    ASSERT_TRUE(p.HelpScreen());
    FAQ_SCREEN& help = *p.HelpScreen();
    EXPECT_EQ(help.type, p.engine->rotationAllowed ? FAQ_SCREEN::MOUSE_ROTATION : FAQ_SCREEN::MOUSE);
    h.Wait(2.0f);
    EXPECT_FALSE(help.blocking) << "unseen for its first three seconds";
    h.Wait(1.5f);
    EXPECT_TRUE(help.blocking);
    // Escape closes it, and the play panel under it is not reached.
    h.Key(VK_ESCAPE);
    EXPECT_FALSE(p.HelpScreen());
    EXPECT_FALSE(p.QuitQuestion());
    EXPECT_TRUE(Settings().showFaq);

    // Taking a piece now shows the pocket help, and the piece stays down.
    h.Wait(1.0f);
    PieceHands hands(h, *p.engine);
    JST::iPOINT at{};
    ASSERT_TRUE(hands.Grip(hands.At(0), at));
    h.MoveTo(at.x, at.y);
    h.Press();
    h.Release();
    ASSERT_TRUE(p.HelpScreen());
    EXPECT_EQ(p.HelpScreen()->type, FAQ_SCREEN::POCKET);
    EXPECT_EQ(p.engine->board.hands.held, 0);
    EXPECT_TRUE(p.HelpScreen()->blocking) << "the pocket help shows at once";
    EXPECT_FALSE(Settings().showFaq);
    h.Key(VK_RETURN);
    EXPECT_FALSE(p.HelpScreen());
    p.OnOffFAQ(GAME::PUZZLE::HELP::MOUSE);
    EXPECT_FALSE(p.HelpScreen()) << "once per player";
}

// Unseen, the help is not what Escape closes: it asks to leave the puzzle.
TEST_F(Help, EscapeBeforeTheHelpShowsIsThePuzzlesOwn)
{
    ClickAt(*p.playButton);
    ASSERT_TRUE(p.HelpScreen());
    h.Wait(1.0f);
    ASSERT_FALSE(p.HelpScreen()->blocking);
    h.Key(VK_ESCAPE);
    EXPECT_TRUE(p.HelpScreen());
    EXPECT_TRUE(p.QuitQuestion());
}

// A puzzle left before its help showed takes the help along: unseen in the
// book, it would take the book's first Enter.
TEST_F(Help, APuzzleLeftBeforeItsHelpShowedTakesItAlong)
{
    ClickAt(*p.playButton);
    h.Wait(1.0f);
    ASSERT_TRUE(p.HelpScreen());
    h.Key(VK_ESCAPE);
    ASSERT_TRUE(p.QuitQuestion());
    h.Key(VK_RETURN);
    ASSERT_EQ(p.mode, GAME::PUZZLE::MODE_BOOK);
    EXPECT_FALSE(p.HelpScreen());
    h.Key(VK_RETURN);
    EXPECT_EQ(p.mode, GAME::PUZZLE::MODE_PLAY) << "the book's Enter starts a puzzle";
}

// Each help type shows the texts that explain it: turning is told only
// where pieces turn.
TEST_F(Help, EachHelpShowsTheTextThatFitsIt)
{
    const struct {
        int type;
        const char* first;
        const char* second;
        bool twoPictures;
    } cases[] = {
        {FAQ_SCREEN::MOUSE_ROTATION, GAME::Ctx().text.chTEXT_FAQ_MOUSE, GAME::Ctx().text.chTEXT_FAQ_MOUSE_ROTATION, true},
        {FAQ_SCREEN::MOUSE, GAME::Ctx().text.chTEXT_FAQ_MOUSE_ROTATION, nullptr, false},
        {FAQ_SCREEN::POCKET, GAME::Ctx().text.chTEXT_FAQ_POCKET, nullptr, false},
    };
    const std::string turning = "правую";  // the right button turns a piece
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        FAQ_SCREEN help(c.type);
        EXPECT_EQ(help.FirstText(), c.first);
        EXPECT_EQ(help.SecondText(), c.second);
        EXPECT_EQ(help.secondPicture != nullptr, c.twoPictures);
        const bool tellsTurning = std::string(help.FirstText()).find(turning) != std::string::npos ||
                                  (help.SecondText() != nullptr &&
                                   std::string(help.SecondText()).find(turning) != std::string::npos);
        EXPECT_EQ(tellsTurning, c.type == FAQ_SCREEN::MOUSE_ROTATION);
    }
}

TEST_F(Help, TheCreditsOpenFromTheSettingsAndListTheWorksOfOthers)
{
    ClickAt(*p.optionsButton);
    auto* settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(p.SettingsWindow());
    ASSERT_NE(settings, nullptr);
    ClickAt(*settings->authorsButton);
    ASSERT_TRUE(settings->authorsWindow);
    PUZZLE_AUTHORS& credits = *settings->authorsWindow;
    ASSERT_FALSE(credits.sources.empty()) << "the baked CREDITS file is read";
    EXPECT_GT(credits.PageCount(), 1);
    bool font = false, picture = false;
    for (const std::string& line : credits.sources) {
        font = font || line.rfind("Font", 0) == 0;
        picture = picture || line.rfind("Picture", 0) == 0;
        EXPECT_EQ(line.find(": /"), std::string::npos) << "no paths of the baking machine: " << line;
    }
    EXPECT_TRUE(font && picture);
    for (int i = 1; i < credits.PageCount(); ++i)
        ClickAt(*credits.pageButton);
    EXPECT_EQ(credits.page, credits.PageCount() - 1);
    ClickAt(*credits.pageButton);
    EXPECT_EQ(credits.page, 0) << "round again to the makers";
    ClickAt(*credits.okButton);
    EXPECT_FALSE(settings->authorsWindow);
    EXPECT_TRUE(p.SettingsWindow());
}

// The credits file is outside input: whatever it holds, the window shows
// bounded, printable lines, and a missing file shows the makers alone.
TEST(PuzzleAuthorsSources, ADamagedOrMissingFileGivesSafeLines)
{
    TempDir dir;
    const std::string path = dir.Path("CREDITS");
    {
        std::ofstream out(path, std::ios::binary);
        out << "Header line:\n\n" << std::string(5000, 'x') << "\nPicture a.jpg: /secret/path.jpg, by Me, CC0\n"
            << "bad\x01\x1b[31mcolour\n" << std::string("\xD0\x96", 2) << std::string(300, 'y');
    }
    const auto lines = PUZZLE_AUTHORS::ReadSources(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_LE(lines[0].size(), 250u);
    EXPECT_EQ(lines[1], "Picture a.jpg: by Me, CC0");
    EXPECT_EQ(lines[2], "bad[31mcolour");
    EXPECT_TRUE(PUZZLE_AUTHORS::ReadSources(dir.Path("none")).empty());
}

TEST(PuzzleAuthorsSources, LongLinesWrapAfterACommaAndNothingIsLost)
{
    const auto bytes = [](const std::string& s) { return static_cast<int>(s.size()); };
    const auto rows = PUZZLE_AUTHORS::Wrap({"Picture a.jpg, by Someone Long, CC-BY-4.0", "short", "nocommasbutlongerthanthewidth"},
                                           20, +bytes);
    const std::vector<std::string> expected = {"Picture a.jpg,", "    by Someone Long,", "    CC-BY-4.0", "short",
                                               "nocommasbutlongerthanthewidth"};
    EXPECT_EQ(rows, expected);
}

// Before it shows, the mouse help neither blocks nor is seen, yet Enter
// closes it all the same.
TEST_F(Help, AnUnseenMouseHelpClosesWithEnter)
{
    ClickAt(*p.playButton);
    ASSERT_TRUE(p.HelpScreen());
    h.Wait(1.0f);
    EXPECT_FALSE(p.HelpScreen()->blocking);
    h.Key(VK_RETURN);
    EXPECT_FALSE(p.HelpScreen());
    EXPECT_EQ(p.mode, GAME::PUZZLE::MODE_PLAY);
}
