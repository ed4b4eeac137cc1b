// The player's own photographs through the running game: the folder's
// pictures on their tab, bad files skipped, a puzzle of one played to the
// win, saved and resumed, and a file dropped onto the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GameInPlay.h"
#include "PieceHands.h"
#include "Photos.h"
#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/players/PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/PUZZLE_STATE.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/scores/PROGRESS_FILE.h"
#include "GAME/scores/SCORE_BOARD.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "ST/widgets/BUTTONACT.h"
#include "Keys.h"
#include "ScreenTexts.h"

namespace fs = std::filesystem;
using GAME::OWN_PICTURES;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;

namespace {


// The thumbnail cache in a folder of the test's own while it lives.
class TempCache {
public:
    TempCache()
    {
        std::string templ = (fs::temp_directory_path() / "kusochki-cache-XXXXXX").string();
        root = ::mkdtemp(templ.data());
        ::setenv("XDG_CACHE_HOME", root.c_str(), 1);
    }
    ~TempCache()
    {
        ::unsetenv("XDG_CACHE_HOME");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string root;
};

class OwnPictures : public ::testing::TestWithParam<SCREEN_TEXTS> {
protected:
    TempCache cache;
    GameHarness h{Options()};
    PUZZLE& p = *puzzle;
    fs::path folder;

    GameHarness::OPTIONS Options() const
    {
        GameHarness::OPTIONS o;
        o.controller = true;
        o.width = GetParam().x;
        o.height = GetParam().y;
        o.language = GetParam().language;
        return o;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
        folder = OWN_PICTURES::Folder();
    }

    void Photos()
    {
        ASSERT_TRUE(MakePhoto((folder / "a_landscape.jpg").string(), 1600, 1200, 1));
        ASSERT_TRUE(MakePhoto((folder / "b_portrait.png").string(), 900, 1400, 2));
    }
    void OpenTab()
    {
        const BUTTONACT& tab = *p.book->groupTabs[GAME::PUZZLE_BOOK::OWN_TAB];
        h.Click(static_cast<int>(tab.pos.x), static_cast<int>(tab.pos.y));
        ASSERT_EQ(p.page, PUZZLE::PAGE_OWN);
        WaitForThumbnails();
    }
    void WaitForThumbnails()
    {
        for (int i = 0; i < 600 && p.ownPictures->Busy(); ++i) {
            SDL_Delay(5);
            h.Frame();
        }
        h.Frames(2);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const auto& f : p.ownGroup->frames)
            names.push_back(f->thumbPath);
        return names;
    }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    PUZZLE_PIECES_SYSTEM& E() { return *p.engine; }

    void StartSmallPuzzle(int thumbnail)
    {
        InPlay::Start(h, {.picture = p.ownGroup->frames[static_cast<size_t>(thumbnail)].get(), .pieces = 3});
    }
    void Leave(bool save)
    {
        h.Key(VK_ESCAPE);
        ASSERT_TRUE(p.QuitQuestion());
        h.Key(VK_RETURN);
        ASSERT_TRUE(p.SaveQuestion());
        h.Key(save ? VK_RETURN : VK_ESCAPE);
        ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    }
    void Win()
    {
        PieceHands hands(h, E());
        hands.Drag(hands.At(0), 200, 200);
        hands.AssembleAll();
        for (int i = 0; i < 2000 && !p.WinWindow(); ++i)
            h.Frame();
        ASSERT_TRUE(p.WinWindow());
        h.Frames(2);
        ClickAt(*p.WinWindow()->okButton);
        h.Frames(2);
    }
    static void Write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void BadFiles(const fs::path& outside)
    {
        Write(folder / "c_notes.jpg", "not a picture at all");
        // A JPEG header that declares 16 x 16, then nothing.
        Write(folder / "d_broken.jpg", std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00", 15));
        // A PNG that declares 30000 x 30000: refused before any decoding.
        Write(folder / "e_huge.png", std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x75\x30\x00\x00\x75\x30"
                                                 "\x08\x06\x00\x00\x00\x00\x00\x00\x00",
                                                 33));
        Write(folder / "f_empty.png", "");
        ASSERT_TRUE(MakePhoto(outside.string(), 300, 200));
        fs::create_symlink(outside, folder / "g_outside.jpg");
        fs::create_directory(folder / "h_folder.jpg");
        Write(folder / "i_text.txt", "ignored by its name");
    }
};

std::string SizeName(const GameHarness& h) { return ScreenTextsTag(h.Width(), h.Height(), h.game.textLanguage); }

} // namespace

TEST_P(OwnPictures, TheFoldersPhotosShowOnTheirTabAndBadFilesAreSkipped)
{
    EXPECT_TRUE(fs::is_directory(folder)) << "made on the first start";
    Photos();
    const fs::path outside = h.dir.Root() / "elsewhere.jpg";
    BadFiles(outside);
    OpenTab();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"@pictures/a_landscape.jpg", "@pictures/b_portrait.png"}));
    ASSERT_EQ(p.ownGroup->frames.size(), 2u);
    // Thumbnails keep the photos' shapes, and are cached.
    const FRAME& land = *p.ownGroup->frames[0];
    const FRAME& port = *p.ownGroup->frames[1];
    EXPECT_GT(land.size.x, land.size.y);
    EXPECT_LT(port.size.x, port.size.y);
    EXPECT_FALSE(OWN_PICTURES::ThumbFor("a_landscape.jpg").empty());
    EXPECT_TRUE(OWN_PICTURES::ThumbFor("g_outside.jpg").empty());

    // Drawn: the photo's middle shows the gradient's middle, not the book.
    // A loaded machine may take a frame or two longer to show them.
    const auto middleShown = [&](const std::vector<uint32_t>& shot, const FRAME& f) {
        const uint32_t t = h.At(shot, static_cast<int>(f.pos.x), static_cast<int>(f.pos.y));
        const int r = static_cast<int>(t >> 16 & 0xFF), g = static_cast<int>(t >> 8 & 0xFF);
        return std::abs(r - 128) <= 40 && std::abs(g - 128) <= 40;
    };
    // On a loaded machine the hidden 1920x1080 window was seen to come out
    // at 1024x768, the screen stretched into it: pixels are only read at
    // the logical size, which the 1024x768 run always has.
    bool shown = false;
    bool readable = true;
    for (int attempt = 0; attempt < 3 && !shown && readable; ++attempt) {
        const std::vector<uint32_t> shot = h.Screenshot("own_pictures_tab_" + SizeName(h));
        readable = shot.size() == static_cast<size_t>(h.Width()) * static_cast<size_t>(h.Height());
        shown = readable && middleShown(shot, land) && middleShown(shot, port);
    }
    EXPECT_TRUE(shown || !readable) << "both thumbnails drawn";
    if (h.Width() == 1024) {
        EXPECT_TRUE(readable);
    }
    // Every tab on the book's edge.
    for (const BUTTONACT* tab : {p.book->groupTabs[4].get(), p.book->savesTab.get()})
        EXPECT_LE(tab->pos.y + static_cast<float>(tab->frameSize.y) / 2.0f, static_cast<float>(p.book->bottom));

    // The same folder again comes from the cache, and a changed photo is made anew.
    const std::string oldThumb = OWN_PICTURES::ThumbFor("b_portrait.png");
    ASSERT_TRUE(MakePhoto((folder / "b_portrait.png").string(), 1400, 900, 3));
    fs::last_write_time(folder / "b_portrait.png", fs::last_write_time(folder / "b_portrait.png") + std::chrono::seconds(5));
    OpenTab();
    ASSERT_EQ(p.ownGroup->frames.size(), 2u);
    EXPECT_NE(OWN_PICTURES::ThumbFor("b_portrait.png"), oldThumb);
    EXPECT_GT(p.ownGroup->frames[1]->size.x, p.ownGroup->frames[1]->size.y) << "now a landscape";
}

TEST_P(OwnPictures, APuzzleOfAnOwnPhotoIsPlayedToTheWinAndMarked)
{
    Photos();
    OpenTab();
    ASSERT_EQ(p.ownGroup->frames.size(), 2u);
    StartSmallPuzzle(1);
    EXPECT_EQ(E().picturePath, "@pictures/b_portrait.png");
    // Scaled down to the play field, its shape kept.
    const int fieldH = OWN_PICTURES::FieldHeight(h.Height());
    EXPECT_LE(E().picture->texSize.y, fieldH);
    EXPECT_NEAR(static_cast<float>(E().picture->texSize.x) / static_cast<float>(E().picture->texSize.y), 900.0f / 1400.0f,
                0.01f);
    h.Screenshot("own_picture_in_play_" + SizeName(h));
    Win();
    ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_TRUE(p.ownGroup->frames[1]->collected);
    EXPECT_FALSE(p.ownGroup->frames[0]->collected);
    const auto progress = GAME::PROGRESS_FILE::Read(p.profile->GetPlayerDir() + "Progress.xml");
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].face, "@pictures/b_portrait.png");
    // The score board shows the photo's own thumbnail.
    ClickAt(*p.scoresButton);
    auto* scores = dynamic_cast<GAME::SCORE_BOARD*>(p.ScoreBoard());
    ASSERT_NE(scores, nullptr);
    ASSERT_EQ(scores->thumbnails.size(), 1u);
    const JSPRITE& thumb = *scores->thumbnails.begin()->second;
    EXPECT_LT(thumb.texSize.x, thumb.texSize.y) << "the portrait's thumbnail, not a stand-in";
    h.Frame();
    h.Screenshot("own_picture_score_board_" + SizeName(h));
    h.Key(VK_RETURN);
    ASSERT_FALSE(p.ScoreBoard());
    // Recognised again after the folder is read anew.
    OpenTab();
    ASSERT_EQ(p.ownGroup->frames.size(), 2u);
    EXPECT_TRUE(p.ownGroup->frames[1]->collected);

    // Taken out of the folder after the tab listed it: said, and the book stays.
    fs::remove(folder / "b_portrait.png");
    ClickAt(*p.ownGroup->frames[1]);
    ClickAt(*p.playButton);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(p.engine, nullptr);
    ASSERT_TRUE(p.Notice());
    EXPECT_EQ(p.Notice()->Text(), GAME::Ctx().text.chTEXT_PICTURE_GONE);
    h.Key(VK_RETURN);
    EXPECT_FALSE(p.Notice());
    WaitForThumbnails();
    EXPECT_EQ(p.ownGroup->frames.size(), 1u) << "the tab read anew";
}

TEST_P(OwnPictures, ASaveOfAnOwnPhotoResumesAndIsRefusedOnceThePhotoIsGone)
{
    Photos();
    OpenTab();
    StartSmallPuzzle(0);
    PieceHands hands(h, E());
    hands.TurnUpright(hands.At(0));
    hands.Drag(hands.At(0), h.Width() / 2, h.Height() / 2);
    hands.PlaceBeside(1, 0, 1, 0);
    ASSERT_EQ(E().board.joinsMade, 1);
    Leave(true);
    const fs::path save = fs::path(p.profile->GetPlayerDir()) / "1.pzl";
    GAME::PUZZLE_STATE state;
    std::string why;
    ASSERT_TRUE(state.Read(save.string(), why)) << why;
    EXPECT_EQ(state.picture, "@pictures/a_landscape.jpg");
    EXPECT_EQ(state.thumbnail, "@pictures/a_landscape.jpg");

    ClickAt(*p.book->savesTab);
    ASSERT_EQ(p.page, PUZZLE::PAGE_SAVES);
    ASSERT_EQ(p.savePanel->frames.size(), 1u);
    EXPECT_GT(p.savePanel->frames[0]->size.x, p.savePanel->frames[0]->size.y) << "its own thumbnail";
    h.Screenshot("own_picture_save_" + SizeName(h));
    ClickAt(*p.playButton);
    h.Frames(2);
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_EQ(E().board.joinsMade, 1);
    EXPECT_EQ(E().picturePath, "@pictures/a_landscape.jpg");
    Leave(true);

    // The photo removed: the save stays, but does not start.
    fs::remove(folder / "a_landscape.jpg");
    ClickAt(*p.book->savesTab);
    ASSERT_EQ(p.page, PUZZLE::PAGE_SAVES);
    ClickAt(*p.playButton);
    h.Frames(2);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(p.engine, nullptr);
    EXPECT_TRUE(fs::exists(save));
}

TEST_P(OwnPictures, ADroppedFileIsCopiedInAndItsTabOpens)
{
    // An empty tab says where the pictures go.
    OpenTab();
    EXPECT_TRUE(p.ownGroup->frames.empty());
    h.Screenshot("own_pictures_empty_" + SizeName(h));
    ClickAt(*p.book->tabs[0]);
    const fs::path photo = h.dir.Root() / "holiday.jpg";
    ASSERT_TRUE(MakePhoto(photo.string(), 1200, 800));
    const auto drop = [&](const fs::path& path) {
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        e.drop.file = SDL_strdup(path.string().c_str());
        GameHarness::Push(e);
        h.Frame();
    };
    drop(photo);
    EXPECT_EQ(p.page, PUZZLE::PAGE_OWN);
    EXPECT_TRUE(fs::is_regular_file(folder / "holiday.jpg"));
    WaitForThumbnails();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"@pictures/holiday.jpg"}));
    // The same file again is the one there; another of the same name gets a number.
    drop(photo);
    WaitForThumbnails();
    EXPECT_EQ(Shown().size(), 1u);
    ASSERT_TRUE(MakePhoto(photo.string(), 800, 1200));
    drop(photo);
    WaitForThumbnails();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"@pictures/holiday (2).jpg", "@pictures/holiday.jpg"}));
    // Not a picture: nothing copied, the page stays.
    const fs::path text = h.dir.Root() / "list.txt";
    std::ofstream(text) << "milk";
    ClickAt(*p.book->tabs[0]);
    drop(text);
    EXPECT_EQ(p.page, 1);
    EXPECT_FALSE(fs::exists(folder / "list.txt"));
}

TEST_P(OwnPictures, TheEmptyPagesWordsStayOnOnePage)
{
    OpenTab();
    ASSERT_TRUE(p.ownGroup->frames.empty());
    h.MoveTo(h.Width() - 8, h.Height() / 2);  // the cursor off the pages
    // As above: a loaded machine may give the hidden large window another size.
    std::vector<uint32_t> shot;
    for (int attempt = 0; attempt < 3 && shot.size() != static_cast<size_t>(h.Width()) * static_cast<size_t>(h.Height()); ++attempt)
        shot = h.Screenshot("own_pictures_empty_words_" + SizeName(h));
    if (shot.size() != static_cast<size_t>(h.Width()) * static_cast<size_t>(h.Height())) {
        ASSERT_NE(h.Width(), 1024) << "the smallest screen always reads back";
        GTEST_SKIP() << "the window came out at another size";
    }
    const GAME::PUZZLE_BOOK& book = *p.book;
    const auto dark = [](uint32_t c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 240; };
    // The words' ink on the pages right of the tabs: left and right of the spine and across it.
    const BUTTONACT& tab = *book.groupTabs[0];
    const int tabsEnd = static_cast<int>(tab.pos.x) + tab.frameSize.x / 2;
    const int spine = h.Width() / 2, half = book.spineWidth / 2;
    int left = 0, across = 0, right = 0;
    for (int y = book.top + 30; y < book.bottom - 30; ++y)
        for (int x = tabsEnd; x < book.right; ++x)
            if (dark(h.At(shot, x, y)))
                ++(x < spine - half ? left : x <= spine + half ? across : right);
    EXPECT_EQ(across, 0) << "on the spine";
    EXPECT_GT(left + right, 0) << "written";
    EXPECT_TRUE(left == 0 || right == 0) << "on one page: " << left << " left, " << right << " right";
}

INSTANTIATE_TEST_SUITE_P(Screens, OwnPictures, ::testing::ValuesIn(kScreensInBothLanguages), ScreenTextsName);
