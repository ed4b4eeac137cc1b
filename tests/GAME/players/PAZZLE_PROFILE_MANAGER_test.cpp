// Players as they are met in the game: the player panel opens the player
// window, names are typed into its dialog, and choosing or deleting a
// player brings that player's own settings and marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GAME/context/CONTEXT.h"
#include "MenuGame.h"
#include "TextFile.h"
#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "ST/widgets/JBUTTON.h"

namespace fs = std::filesystem;
using GAME::PAZZLE_PROFILE_MANAGER;

namespace {

class Players : public MenuGame {
protected:
    fs::path GameDir() const { return h.profile.Root() / "H" / "H"; }
    PAZZLE_PROFILE_MANAGER& Window() { return *p.PlayersWindow(); }

    void Open()
    {
        ClickAt(*p.upperPanel);
        ASSERT_TRUE(p.PlayersWindow());
    }
    void Add(const std::string& name)
    {
        ClickAt(*Window().addButton);
        ASSERT_FALSE(Window().listMode);
        Type(name);
        h.Key(VK_RETURN);
    }
    // The row that shows the name clicked: the list shows its last entry first.
    void Select(const std::string& name)
    {
        JLISTBOX& list = *Window().list;
        for (size_t c = 0; c < list.elements.size(); ++c) {
            if (name != list.elements[c]->name)
                continue;
            const int row = static_cast<int>(list.elements.size()) - static_cast<int>(c) - list.offset - 1;
            ASSERT_GE(row, 0);
            ASSERT_LT(row, list.visibleRows) << "scrolled out of sight";
            h.Click(static_cast<int>(list.pos.x) + 100, static_cast<int>(list.pos.y) + row * list.rowHeight + list.rowHeight / 2);
            ASSERT_STREQ(Window().GetCurString(), name.c_str());
            return;
        }
        FAIL() << "no " << name << " in the list";
    }
    void Choose(const std::string& name)
    {
        Open();
        Select(name);
        ClickAt(*Window().okButton);
        ASSERT_FALSE(p.PlayersWindow());
        ASSERT_EQ(p.profile->playerName, name);
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        for (const auto& e : Window().list->elements)
            out.emplace_back(e->name);
        return out;
    }
    // A finished picture in the player's progress file.
    void MarkFinished(const std::string& player, const std::string& face)
    {
        std::ofstream(GameDir() / player / "Progress.xml")
            << "<?xml version=\"1.0\"?><root><element face=\"" << face
            << "\" score=\"10\" count=\"9\" rotata=\"0\" time=\"5\"/></root>";
    }
};

} // namespace

TEST_F(Players, TwoNewPlayersEachKeepTheirOwnSettingsAndMarks)
{
    const std::string first = GAME::PROFILE::DefaultName();
    Open();
    Add("Аня");
    EXPECT_TRUE(Window().listMode);
    ClickAt(*Window().okButton);
    EXPECT_EQ(p.profile->playerName, "Аня");
    EXPECT_EQ(ReadTextFile(GameDir() / "LC.pzl"), "Аня");
    EXPECT_TRUE(fs::is_regular_file(GameDir() / "Аня" / "set.bin"));
    Settings().musicVolume = 0.8f;
    Settings().background = static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_2);
    p.profile->SaveSettings();
    const std::string face = p.groups[0]->frames[0]->thumbPath;
    MarkFinished("Аня", face);

    Open();
    Add("Борис");
    ClickAt(*Window().okButton);
    EXPECT_EQ(p.profile->playerName, "Борис");
    EXPECT_FLOAT_EQ(Settings().musicVolume, 0.3f) << "a new player starts from the defaults";
    EXPECT_FALSE(p.groups[0]->frames[0]->collected);

    Choose("Аня");
    EXPECT_FLOAT_EQ(Settings().musicVolume, 0.8f);
    EXPECT_EQ(Settings().background, static_cast<uint32_t>(GAME::Ctx().cfg.C_COLOR_BACKGROUND_2));
    EXPECT_TRUE(p.groups[0]->frames[0]->collected) << "Аня's mark comes back with her";
    Choose(first);
    EXPECT_FLOAT_EQ(Settings().musicVolume, 0.3f);
}

TEST_F(Players, DeletingPlayersDownToNoneBringsTheDefaultPlayerBack)
{
    const std::string first = GAME::PROFILE::DefaultName();
    Open();
    Add("Вера");
    ClickAt(*Window().okButton);
    ASSERT_TRUE(fs::is_directory(GameDir() / "Вера"));

    Open();
    Select("Вера");
    ClickAt(*Window().deleteButton);
    ASSERT_TRUE(p.PlayersWindow()) << "the window stays open";
    EXPECT_FALSE(fs::exists(GameDir() / "Вера"));
    EXPECT_EQ(Names(), std::vector<std::string>{first});
    EXPECT_EQ(p.profile->playerName, first);

    ClickAt(*Window().deleteButton);
    EXPECT_EQ(Names(), std::vector<std::string>{first}) << "the emptied list gets the default player";
    ClickAt(*Window().okButton);
    EXPECT_EQ(p.profile->playerName, first);
    EXPECT_TRUE(fs::is_directory(GameDir() / first));
    EXPECT_EQ(ReadTextFile(GameDir() / "LC.pzl"), first);
}

// Names typed in the dialog that cannot be a player's folder, or that are
// taken, are said to be refused there: the dialog stays with the name in
// its box, and nothing is made.
TEST_F(Players, RefusedAndTakenNamesAreSaidSoAndMakeNothing)
{
    Open();
    const std::string first = GAME::PROFILE::DefaultName();
    struct Case {
        std::wstring typed;
        const char* notice;
    } cases[] = {
        {L"..", GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED},
        {L".", GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED},
        {L"a/b", GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED},
        {L"pictures", GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED},  // the shared folder of own pictures
        {L"a\x01" L"b", GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED},
        {L"ああああああああ", GAME::Ctx().text.chTEXT_PLAYER_NAME_REFUSED},  // 24 bytes: longer than a name may be
    };
    const auto before = fs::directory_iterator(GameDir());
    const size_t entries = static_cast<size_t>(std::distance(before, fs::directory_iterator()));
    for (const Case& c : cases) {
        ClickAt(*Window().addButton);
        Window().nameDialog->textBox->text = c.typed;
        h.Key(VK_RETURN);
        EXPECT_FALSE(Window().listMode);
        EXPECT_STREQ(Window().notice, c.notice);
        EXPECT_EQ(Window().nameDialog->textBox->text, c.typed) << "kept to be mended";
        EXPECT_EQ(Names().size(), 1u);
        h.Key(VK_ESCAPE);
        EXPECT_TRUE(Window().listMode);
    }
    // The name of a player there is.
    Add(first);
    EXPECT_FALSE(Window().listMode);
    EXPECT_STREQ(Window().notice, GAME::Ctx().text.chTEXT_PLAYER_NAME_TAKEN);
    h.Key(VK_ESCAPE);
    ClickAt(*Window().okButton);
    EXPECT_EQ(p.profile->playerName, first);
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(GameDir()), fs::directory_iterator())), entries);
}

TEST_F(Players, CancelKeepsThePlayerAndForgetsTypedNames)
{
    const std::string first = GAME::PROFILE::DefaultName();
    Open();
    Add("Гоша");
    ClickAt(*Window().cancelButton);
    EXPECT_FALSE(p.PlayersWindow());
    EXPECT_EQ(p.profile->playerName, first);
    EXPECT_FALSE(fs::exists(GameDir() / "Гоша"));
}

// The window takes every click while it is open: the book's buttons under
// it do nothing.
TEST_F(Players, TheOpenWindowKeepsTheBookFromClicks)
{
    Open();
    ClickAt(*p.playButton);
    EXPECT_EQ(p.mode, GAME::PUZZLE::MODE_BOOK);
    EXPECT_TRUE(p.PlayersWindow());
}

// The game normally makes the profile folder before the controller: with
// none there, the controller opens the player window to be given a name,
// and the book under it waits for it.
TEST(PlayersFirstStart, WithoutAProfileFolderThePlayerWindowOpensOverTheBook)
{
    GameHarness h(GameHarness::OPTIONS{});
    ASSERT_TRUE(h.ok);
    fs::remove_all(h.profile.Root() / "H" / "H");
    puzzle = new GAME::PUZZLE();
    ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    ASSERT_NE(puzzle->PlayersWindow(), nullptr);
    h.Key(VK_RETURN);
    EXPECT_EQ(puzzle->PlayersWindow(), nullptr) << "Enter answers as OK";
    EXPECT_EQ(puzzle->mode, GAME::PUZZLE::MODE_BOOK) << "the same Enter starts no picture";
    EXPECT_EQ(puzzle->profile->playerName, GAME::PROFILE::DefaultName());
    EXPECT_TRUE(fs::is_directory(h.profile.Root() / "H" / "H" / GAME::PROFILE::DefaultName()));
}
