// Saved puzzles through the running game: leaving with a save, the saves
// page, resuming exactly, deleting, damaged files, and the recovery file
// that keeps a puzzle safe from a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL.h>

#include "GameHarness.h"
#include "PieceHands.h"
#include "TextFile.h"
#include "GAME/players/PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/PUZZLE_STATE.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_INFO.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "ST/widgets/BUTTONACT.h"

namespace fs = std::filesystem;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;
using GAME::PUZZLE_STATE;

namespace {

constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;

class Saves : public ::testing::Test {
protected:
    GameHarness h{Options()};
    PUZZLE& p = *puzzle;

    static GameHarness::OPTIONS Options()
    {
        GameHarness::OPTIONS o;
        o.controller = true;
        return o;
    }

    void SetUp() override
    {
        ASSERT_TRUE(h.ok);
        h.game.framesPerSecond = 15;
        h.Frames(2);
        // The help pages would cover the game while a test plays it.
        p.profile->GetSettings()->showFaq = false;
    }

    fs::path Folder() const { return p.profile->GetPlayerDir(); }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    PUZZLE_PIECES_SYSTEM& E() { return *p.engine; }

    void UntilPlayable()
    {
        for (int i = 0; i < 300 && (p.engine == nullptr || E().stage != PUZZLE_PIECES_SYSTEM::STAGE_PLAY); ++i)
            h.Frame();
        ASSERT_NE(p.engine, nullptr);
        ASSERT_EQ(E().stage, PUZZLE_PIECES_SYSTEM::STAGE_PLAY);
        h.Wait(2.5f);
    }
    // The set-up screen's defaults: three pieces on the short side.
    // A minute of play in steps just under the game's frame-time clamp.
    void PlayFor(float seconds)
    {
        const uint32_t keep = h.frameMs;
        h.frameMs = static_cast<uint32_t>(QAL::ST_GAME::MAX_FRAME_DELTA * 1000.0f) - 5;
        h.Wait(seconds);
        h.frameMs = keep;
    }
    void StartSmallPuzzle()
    {
        ClickAt(*p.changeButton);
        ASSERT_EQ(p.mode, PUZZLE::MODE_SETUP);
        h.Key(VK_RETURN);
        UntilPlayable();
    }
    void MakeOneJoin()
    {
        PieceHands hands(h, E());
        hands.TurnUpright(hands.At(0));
        hands.Drag(hands.At(0), h.Width() / 2, h.Height() / 2);
        hands.PlaceBeside(1, 0, 1, 0);
        ASSERT_EQ(E().joinsMade, 1);
    }
    // Escape, yes to leaving, then the answer to the save question.
    void Leave(bool save)
    {
        h.Key(VK_ESCAPE);
        ASSERT_TRUE(p.quitQuestion);
        h.Key(VK_RETURN);
        ASSERT_TRUE(p.saveQuestion);
        h.Key(save ? VK_RETURN : VK_ESCAPE);
        ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    }
    void OpenSavesPage()
    {
        ASSERT_TRUE(p.haveSaves);
        ClickAt(*p.book->savesTab);
        ASSERT_EQ(p.page, PUZZLE::PAGE_SAVES);
    }
    void Resume()
    {
        ClickAt(*p.playButton);
        if (p.engine != nullptr)
            h.Frames(2);
    }
    void Win()
    {
        PieceHands hands(h, E());
        hands.Drag(hands.At(0), 200, 200);  // room for the rest below and to the right
        hands.AssembleAll();
        for (int i = 0; i < 2000 && !E().winWindow; ++i)
            h.Frame();
        ASSERT_TRUE(E().winWindow);
        h.Frames(2);
        const JSPRITE& back = *E().winWindow->okButton;
        h.Click(static_cast<int>(back.pos.x), static_cast<int>(back.pos.y));
    }
};

void ExpectSameState(const PUZZLE_STATE& a, const PUZZLE_STATE& b)
{
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.shortSide, b.shortSide);
    EXPECT_EQ(a.joinsMade, b.joinsMade);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.joinsMissing, b.joinsMissing);
    EXPECT_EQ(a.borderParts, b.borderParts);
    EXPECT_EQ(a.hintsUsed, b.hintsUsed);
    EXPECT_NEAR(a.playTime, b.playTime, 0.5f);
    ASSERT_EQ(a.pieces.size(), b.pieces.size());
    for (size_t i = 0; i < a.pieces.size(); ++i) {
        EXPECT_NEAR(a.pieces[i].x, b.pieces[i].x, 0.51f) << "piece " << i;
        EXPECT_NEAR(a.pieces[i].y, b.pieces[i].y, 0.51f) << "piece " << i;
        EXPECT_EQ(a.pieces[i].rotation, b.pieces[i].rotation) << "piece " << i;
        EXPECT_EQ(a.pieces[i].group, b.pieces[i].group) << "piece " << i;
        EXPECT_EQ(a.pieces[i].inPocket, b.pieces[i].inPocket) << "piece " << i;
    }
}

} // namespace

TEST_F(Saves, ASavedPuzzleIsListedWithItsShareAndResumesExactlyAsItWas)
{
    EXPECT_FALSE(p.haveSaves);
    EXPECT_FALSE(p.book->showSaves);
    StartSmallPuzzle();
    MakeOneJoin();
    // A loose piece parked in the pocket and one turned: both must come back so.
    const int n = static_cast<int>(E().pieces.size());
    E().pieces[n - 1]->inPocket = 1;
    E().pieces[n - 1]->SetPos(30, 40);  // pocket coordinates
    E().pieces[n - 2]->rotation = 2;
    const PUZZLE_STATE before = E().TakeState(p.curRes);
    Leave(true);
    EXPECT_TRUE(fs::is_regular_file(Folder() / "1.pzl"));
    EXPECT_FALSE(fs::exists(Folder() / GAME::RECOVERY_FILE::NAME));
    EXPECT_TRUE(p.haveSaves);
    EXPECT_TRUE(p.book->showSaves) << "the saves tab appears";
    OpenSavesPage();
    ASSERT_EQ(p.savePanel->frames.size(), 1u);
    const FRAME& save = *p.savePanel->frames[0];
    EXPECT_EQ(save.info->percent, static_cast<int>(100.0f / static_cast<float>(save.info->count - 1) + 0.5f));
    h.Screenshot("saves_page_one_1024x768");

    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_FALSE(E().resolutionMessage) << "same screen";
    ExpectSameState(E().TakeState(p.curRes), before);
    EXPECT_EQ(E().savePath, (Folder() / "1.pzl").string());

    // Saved again, it goes back to its own file.
    Leave(true);
    EXPECT_TRUE(fs::is_regular_file(Folder() / "1.pzl"));
    EXPECT_FALSE(fs::exists(Folder() / "2.pzl"));
}

TEST_F(Saves, AResumedPuzzleThatIsWonDeletesItsFile)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    Win();
    ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_FALSE(fs::exists(Folder() / "1.pzl"));
    EXPECT_FALSE(p.haveSaves);
    EXPECT_EQ(p.page, 1);
}

TEST_F(Saves, DeletingTheLastSaveRemovesTheTabAndLeavesThePage)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    OpenSavesPage();
    ClickAt(*p.savePanel->trashButton);
    h.Frames(2);
    EXPECT_FALSE(fs::exists(Folder() / "1.pzl"));
    EXPECT_EQ(p.page, 1);
    EXPECT_FALSE(p.haveSaves);
    EXPECT_FALSE(p.book->showSaves);
}

TEST_F(Saves, NewSavesTakeTheFirstFreeNumber)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    fs::copy_file(Folder() / "1.pzl", Folder() / "2.pzl");
    fs::remove(Folder() / "1.pzl");
    fs::copy_file(Folder() / "2.pzl", Folder() / "3.pzl");
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    EXPECT_TRUE(fs::is_regular_file(Folder() / "1.pzl")) << "the gap is filled first";
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    EXPECT_TRUE(fs::is_regular_file(Folder() / "4.pzl"));
    p.ReloadSaves();
    EXPECT_EQ(p.savePanel->frames.size(), 4u);
}

TEST_F(Saves, ASaveMadeAtAnotherResolutionAsksBeforeGoingOn)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    const fs::path file = Folder() / "1.pzl";
    std::string text = ReadTextFile(file);
    const std::string res = "regRes=\"" + std::to_string(p.curRes) + "\"";
    ASSERT_NE(text.find(res), std::string::npos);
    text.replace(text.find(res), res.size(), "regRes=\"2073600\"");
    WriteTextFile(file, text);
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    ASSERT_TRUE(E().resolutionMessage);
    h.Screenshot("saves_resolution_message_1024x768");
    // Cancel leaves the puzzle; the save stays as it was.
    ClickAt(*E().resolutionMessage->cancelButton);
    h.Frames(2);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(ReadTextFile(file), text);
    // OK goes on with the puzzle.
    OpenSavesPage();
    Resume();
    ASSERT_TRUE(p.engine && E().resolutionMessage);
    ClickAt(*E().resolutionMessage->okButton);
    h.Frames(2);
    EXPECT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_FALSE(E().resolutionMessage);
}

// Each damaged file is refused: the player stays on the saves page and the
// file is left exactly as it was.
TEST_F(Saves, DamagedSavesAreRefusedAndLeftAlone)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    const fs::path file = Folder() / "1.pzl";
    const std::string good = ReadTextFile(file);
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        return at == std::string::npos ? std::string("missing ") + from : t.replace(at, from.size(), to);
    };
    const std::string picture = good.substr(good.find("ImgAdr=\"") + 8,
                                            good.find('"', good.find("ImgAdr=\"") + 8) - good.find("ImgAdr=\"") - 8);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no Save element", "<?xml version=\"1.0\"?>\n<Other Min=\"3\"/>\n"},
        {"piece count 0", with("Min=\"3\"", "Min=\"0\"")},
        {"piece count too large", with("Min=\"3\"", "Min=\"100000\"")},
        {"position not a number", with("posx=\"", "posx=\"nan")},
        {"position infinite", with("posy=\"", "posy=\"inf")},
        {"absolute picture", with("ImgAdr=\"" + picture, "ImgAdr=\"/etc/passwd")},
        {"picture outside", with("ImgAdr=\"" + picture, "ImgAdr=\"../../" + picture)},
        {"pack outside", with("ImgPkAdr=\"", "ImgPkAdr=\"../")},
        {"picture not in the pack", with("ImgAdr=\"" + picture, "ImgAdr=\"nothing-here.jpg")},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.text.find("missing "), std::string::npos) << c.what;
        WriteTextFile(file, c.text);
        p.ReloadSaves();
        ASSERT_TRUE(p.haveSaves) << c.what;
        // A count no cut makes is listed as no pieces, not as an overflowed number.
        ASSERT_EQ(p.savePanel->frames.size(), 1u) << c.what;
        const int count = p.savePanel->frames[0]->info->count;
        EXPECT_TRUE(count >= 0 && count <= PUZZLE_STATE::MAX_PIECES) << c.what << ": " << count;
        OpenSavesPage();
        Resume();
        EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK) << c.what;
        EXPECT_EQ(p.engine, nullptr) << c.what;
        EXPECT_EQ(p.page, PUZZLE::PAGE_SAVES) << c.what;
        EXPECT_EQ(ReadTextFile(file), c.text) << c.what;
    }
    // Not XML at all: not even listed, and not touched.
    WriteTextFile(file, "\x01garbage<<");
    p.ReloadSaves();
    EXPECT_FALSE(p.haveSaves);
    EXPECT_EQ(ReadTextFile(file), "\x01garbage<<");
}

// Too few or too many pieces, or pieces far off the table, still resume.
TEST_F(Saves, ShortLongAndStrayPieceListsResumeSoundly)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    const fs::path file = Folder() / "1.pzl";
    PUZZLE_STATE s;
    std::string why;
    ASSERT_TRUE(s.Read(file.string(), why)) << why;
    const size_t n = s.pieces.size();
    s.pieces[2].x = -5000.0f;
    s.pieces[2].y = 99999.0f;
    s.pieces.push_back(s.pieces[0]);  // one more than the cut makes
    WriteTextFile(file, s.Xml());
    p.ReloadSaves();
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    ASSERT_EQ(E().pieces.size(), n);
    const GAME::PUZZLE_PIECES& stray = *E().pieces[2];
    EXPECT_GE(stray.pos.x, E().left);
    EXPECT_LE(stray.pos.x, E().right);
    EXPECT_GE(stray.pos.y, E().top);
    EXPECT_LE(stray.pos.y, E().bottom);
    Leave(true);

    ASSERT_TRUE(s.Read(file.string(), why)) << why;
    s.pieces.resize(2);
    WriteTextFile(file, s.Xml());
    p.ReloadSaves();
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_EQ(E().pieces.size(), n) << "the missing pieces keep their cut places";
}

TEST_F(Saves, TheRecoveryFileFollowsPlayAndANormalLeaveRemovesIt)
{
    StartSmallPuzzle();
    PlayFor(61.0f);
    p.recovery->Finish();
    EXPECT_FALSE(fs::exists(Folder() / GAME::RECOVERY_FILE::NAME)) << "nothing assembled yet";
    MakeOneJoin();
    PlayFor(61.0f);
    p.recovery->Finish();
    const fs::path recovery = Folder() / GAME::RECOVERY_FILE::NAME;
    ASSERT_TRUE(fs::is_regular_file(recovery));
    PUZZLE_STATE s;
    std::string why;
    ASSERT_TRUE(s.Read(recovery.string(), why)) << why;
    EXPECT_EQ(s.joinsMade, 1);

    // Losing the focus writes it at once.
    fs::remove(recovery);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    GameHarness::Push(focus);
    h.Frame();
    p.recovery->Finish();
    EXPECT_TRUE(fs::is_regular_file(recovery));
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    GameHarness::Push(focus);
    h.Frame();

    // Declining to save forgets the puzzle.
    Leave(false);
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_FALSE(p.haveSaves);
}

// What a crash leaves behind is offered at the next start as a save.
TEST_F(Saves, ARecoveryFileLeftByACrashBecomesASave)
{
    StartSmallPuzzle();
    MakeOneJoin();
    const PUZZLE_STATE before = E().TakeState(p.curRes);
    p.OnGameEnd();  // the window closed in play
    const fs::path recovery = Folder() / GAME::RECOVERY_FILE::NAME;
    ASSERT_TRUE(fs::is_regular_file(recovery));
    const std::string left = ReadTextFile(recovery);
    Leave(false);
    WriteTextFile(recovery, left);  // as the crash left it
    p.LoadSaves();                  // the next start
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_TRUE(fs::is_regular_file(Folder() / "1.pzl"));
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    ExpectSameState(E().TakeState(p.curRes), before);
}

// The saves page's own rules: shares done, deleting back through the pages.
TEST_F(Saves, ThePanelShowsSharesAndDeletingStepsBack)
{
    const auto save = [this](int n, int shortSide, int joins) {
        PUZZLE_STATE s;
        s.picture = "marigold.jpg";
        s.thumbnail = "t_marigold.jpg";
        s.pack = "DATA/low";
        s.shortSide = shortSide;
        s.joinsMade = joins;
        WriteTextFile(Folder() / (std::to_string(n) + ".pzl"), s.Xml());
    };
    for (int n = 1; n <= 10; ++n)
        save(n, 3, 5);
    p.ReloadSaves();
    PUZZLE_SAVEPANEL& panel = *p.savePanel;
    ASSERT_EQ(panel.frames.size(), 10u);
    const int count = panel.frames[0]->info->count;
    ASSERT_EQ(count, 12) << "3 x 4 pieces";
    EXPECT_EQ(panel.frames[0]->info->percent, 45) << "5 of 11 joins";
    EXPECT_EQ(panel.frames[0]->savePath, (Folder() / "10.pzl").string()) << "newest first";

    OpenSavesPage();
    EXPECT_FALSE(panel.prevButton->active);
    ASSERT_TRUE(panel.nextButton->active);
    ClickAt(*panel.nextButton);
    EXPECT_EQ(panel.pageIndex, 1);
    EXPECT_EQ(panel.selected, 8);
    h.Screenshot("saves_page_two_1024x768");
    // The first save of the second page deleted: the one before it, on the first page.
    const std::string gone = panel.frames[8]->savePath;
    ClickAt(*panel.trashButton);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_EQ(panel.selected, 7);
    EXPECT_EQ(panel.pageIndex, 0);
    EXPECT_EQ(panel.frames.size(), 9u);
    // A double click only selects.
    h.DoubleClick(static_cast<int>(panel.frames[2]->pos.x), static_cast<int>(panel.frames[2]->pos.y));
    EXPECT_EQ(panel.selected, 2);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
}

// Each player has their own saves.
TEST_F(Saves, EachPlayerFindsOnlyTheirOwnSaves)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    ASSERT_TRUE(p.haveSaves);
    const std::string first = p.profile->playerName;
    p.profile->ChoosePlayer("Вторая");
    p.ReloadSaves();
    EXPECT_FALSE(p.haveSaves);
    EXPECT_FALSE(p.book->showSaves);
    p.profile->ChoosePlayer(first);
    p.ReloadSaves();
    EXPECT_TRUE(p.haveSaves);
    EXPECT_EQ(p.savePanel->frames.size(), 1u);
}
