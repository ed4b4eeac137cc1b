// Saved puzzles through the running game: leaving with a save, the saves
// page and how it looks, resuming exactly, deleting only after asking,
// damaged files, and the recovery file that keeps a puzzle safe from a
// crash and comes back as the save it continues.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GameInPlay.h"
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
#include "GAME/screens/PUZZLE_DELETE_QUEST.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "ST/files/AtomicFile.h"
#include "ST/widgets/BUTTONACT.h"
#include "Keys.h"
#include "Argb.h"

namespace fs = std::filesystem;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;
using GAME::PUZZLE_STATE;

namespace {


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
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    }

    fs::path Folder() const { return p.profile->GetPlayerDir(); }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    PUZZLE_PIECES_SYSTEM& E() { return *p.engine; }

    // A minute of play in steps just under the game's frame-time clamp.
    void PlayFor(float seconds)
    {
        const uint32_t keep = h.frameMs;
        h.frameMs = static_cast<uint32_t>(QAL::ST_GAME::MAX_FRAME_DELTA * 1000.0f) - 5;
        h.Wait(seconds);
        h.frameMs = keep;
    }
    // Three pieces on the short side, through the set-up screen.
    void StartSmallPuzzle() { InPlay::Start(h, {.pieces = 3}); }
    void MakeOneJoin()
    {
        PieceHands hands(h, E());
        hands.TurnUpright(hands.At(0));
        hands.Drag(hands.At(0), h.Width() / 2, h.Height() / 2);
        hands.PlaceBeside(1, 0, 1, 0);
        ASSERT_EQ(E().board.joinsMade, 1);
    }
    // Escape, yes to leaving, then the answer to the save question.
    void Leave(bool save)
    {
        h.Key(VK_ESCAPE);
        ASSERT_TRUE(p.QuitQuestion());
        h.Key(VK_RETURN);
        ASSERT_TRUE(p.SaveQuestion());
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
    // The window closed in play: the game's loop ends, and its end keeps
    // the puzzle, as when the player closes the real window.
    void CloseWindow()
    {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        GameHarness::Push(close);
        h.game.Run();
    }
    // The next start: a new controller over the same player's folder. The
    // fixture's p is gone with the old one.
    PUZZLE& Restart()
    {
        delete puzzle;
        puzzle = new PUZZLE();
        h.Frames(2);
        return *puzzle;
    }
    // The names of the folder's saves and recovery file, sorted.
    static std::vector<std::string> Files(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".pzl")
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Win()
    {
        PieceHands hands(h, E());
        hands.Drag(hands.At(0), 200, 200);  // room for the rest below and to the right
        hands.AssembleAll();
        for (int i = 0; i < 2000 && !p.WinWindow(); ++i)
            h.Frame();
        ASSERT_TRUE(p.WinWindow());
        h.Frames(2);
        const JSPRITE& back = *p.WinWindow()->okButton;
        h.Click(static_cast<int>(back.pos.x), static_cast<int>(back.pos.y));
    }
};

// A save of the book's marigold as numbered save n of the folder.
void WriteSave(const fs::path& folder, int n, int shortSide, int joins)
{
    PUZZLE_STATE s;
    s.picture = "marigold.jpg";
    s.thumbnail = "t_marigold.jpg";
    s.pack = "DATA/low";
    s.shortSide = shortSide;
    s.joinsMade = joins;
    WriteTextFile(folder / (std::to_string(n) + ".pzl"), s.Xml());
}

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
    const int n = static_cast<int>(E().board.pieces.size());
    E().board.pieces[n - 1]->inPocket = 1;
    E().board.pieces[n - 1]->SetPos(30, 40);  // pocket coordinates
    E().board.pieces[n - 2]->rotation = 2;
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
    EXPECT_FALSE(p.ResolutionQuestion()) << "same screen";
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
    ASSERT_TRUE(p.DeleteQuestion());
    ClickAt(*p.DeleteQuestion()->okButton);
    h.Frames(2);
    EXPECT_FALSE(fs::exists(Folder() / "1.pzl"));
    EXPECT_EQ(p.page, 1);
    EXPECT_FALSE(p.haveSaves);
    EXPECT_FALSE(p.book->showSaves);
}

// A misclick on the trash loses nothing: it asks, showing the save's
// thumbnail, and only yes deletes. While it asks, nothing else answers.
TEST_F(Saves, TheTrashButtonAsksAndOnlyYesDeletes)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    const fs::path file = Folder() / "1.pzl";
    const std::string text = ReadTextFile(file);
    OpenSavesPage();
    const FRAME& save = *p.savePanel->frames[0];
    const auto ask = [this] {
        ClickAt(*p.savePanel->trashButton);
        ASSERT_TRUE(p.DeleteQuestion());
    };
    const struct {
        const char* what;
        std::function<void()> no;
    } keeps[] = {
        {"Cancel", [this] { ClickAt(*p.DeleteQuestion()->cancelButton); }},
        {"Escape", [this] { h.Key(VK_ESCAPE); }},
    };
    for (const auto& k : keeps) {
        SCOPED_TRACE(k.what);
        ask();
        ASSERT_TRUE(p.DeleteQuestion()->thumbnail) << "the save's thumbnail is shown";
        EXPECT_EQ(p.DeleteQuestion()->thumbnail->size.x, save.size.x);
        EXPECT_EQ(p.DeleteQuestion()->thumbnail->size.y, save.size.y);
        k.no();
        h.Frames(2);
        EXPECT_FALSE(p.DeleteQuestion());
        EXPECT_FALSE(p.QuitQuestion()) << "the Escape only answered";
        EXPECT_EQ(ReadTextFile(file), text);
        EXPECT_EQ(p.savePanel->frames.size(), 1u);
        EXPECT_EQ(p.page, PUZZLE::PAGE_SAVES);
    }
    ask();
    h.Screenshot("saves_delete_question_1024x768");
    ClickAt(*p.playButton);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK) << "the page under the question does not answer";
    ASSERT_TRUE(p.DeleteQuestion());
    h.Key(VK_RETURN);
    h.Frames(2);
    EXPECT_FALSE(p.DeleteQuestion());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK) << "the Enter only answered";
    EXPECT_EQ(p.engine, nullptr);
    EXPECT_FALSE(p.haveSaves);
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
    ASSERT_TRUE(p.ResolutionQuestion());
    h.Screenshot("saves_resolution_message_1024x768");
    // Cancel leaves the puzzle; the save stays as it was.
    ClickAt(*p.ResolutionQuestion()->cancelButton);
    h.Frames(2);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(ReadTextFile(file), text);
    // OK goes on with the puzzle.
    OpenSavesPage();
    Resume();
    ASSERT_TRUE(p.engine && p.ResolutionQuestion());
    ClickAt(*p.ResolutionQuestion()->okButton);
    h.Frames(2);
    EXPECT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_FALSE(p.ResolutionQuestion());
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
    ASSERT_EQ(E().board.pieces.size(), n);
    const GAME::BOARD_PIECE& stray = *E().board.pieces[2];
    EXPECT_GE(stray.pos.x, E().board.left);
    EXPECT_LE(stray.pos.x, E().board.right);
    EXPECT_GE(stray.pos.y, E().board.top);
    EXPECT_LE(stray.pos.y, E().board.bottom);
    Leave(true);

    ASSERT_TRUE(s.Read(file.string(), why)) << why;
    s.pieces.resize(2);
    WriteTextFile(file, s.Xml());
    p.ReloadSaves();
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_EQ(E().board.pieces.size(), n) << "the missing pieces keep their cut places";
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

// A still puzzle with a join wakes the waiting loop for the recovery file's
// minute; the minute counts the time the loop waited.
TEST_F(Saves, TheRecoveryMinuteWakesAStillPuzzle)
{
    h.stillCheck = false;  // it would draw the frames left out
    StartSmallPuzzle();
    MakeOneJoin();
    p.recovery->Finish();
    const int written = p.recovery->Written();
    ASSERT_TRUE(h.Settle(20.0f));
    uint32_t due = 0;
    ASSERT_TRUE(h.WakeTime(due));
    EXPECT_LE(due - QAL::ST_TIMER::clock(), 60000u);
    const long before = h.FramesDrawn();
    const uint32_t keep = h.frameMs;
    h.frameMs = 500;
    h.Wait(61.0f);
    h.frameMs = keep;
    p.recovery->Finish();
    EXPECT_EQ(p.recovery->Written(), written + 1);
    EXPECT_TRUE(fs::is_regular_file(Folder() / GAME::RECOVERY_FILE::NAME));
    EXPECT_LE(h.FramesDrawn() - before, 3) << "the minute's frame, and the write's";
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

// A resumed save closed in play comes back at the next start as that same
// save, brought up to date: never as a second copy beside a stale one.
TEST_F(Saves, AResumedSaveClosedInPlayIsReplacedNotDuplicated)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    {
        PieceHands hands(h, E());
        hands.PlaceBeside(2, 1, 1, 0);
    }
    ASSERT_EQ(E().board.joinsMade, 2);
    const PUZZLE_STATE later = E().TakeState(p.curRes);
    const fs::path folder = Folder();
    CloseWindow();
    PUZZLE_STATE recovered;
    std::string why;
    ASSERT_TRUE(recovered.Read((folder / GAME::RECOVERY_FILE::NAME).string(), why)) << why;
    EXPECT_EQ(recovered.continues, "1.pzl");

    const PUZZLE& next = Restart();
    EXPECT_EQ(Files(folder), std::vector<std::string>{"1.pzl"});
    ASSERT_TRUE(next.haveSaves);
    EXPECT_EQ(next.savePanel->frames.size(), 1u);
    PUZZLE_STATE saved;
    ASSERT_TRUE(saved.Read((folder / "1.pzl").string(), why)) << why;
    ExpectSameState(saved, later);
    EXPECT_EQ(ReadTextFile(folder / "1.pzl").find("continues"), std::string::npos) << "a save in the usual format";
}

// A puzzle never saved becomes a save of its own; the others stay as they were.
TEST_F(Saves, ANeverSavedPuzzleClosedInPlayBecomesANewSave)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    const fs::path folder = Folder();
    const std::string first = ReadTextFile(folder / "1.pzl");
    StartSmallPuzzle();
    MakeOneJoin();
    const PUZZLE_STATE later = E().TakeState(p.curRes);
    CloseWindow();

    const PUZZLE& next = Restart();
    EXPECT_EQ(Files(folder), (std::vector<std::string>{"1.pzl", "2.pzl"}));
    EXPECT_EQ(ReadTextFile(folder / "1.pzl"), first);
    EXPECT_EQ(next.savePanel->frames.size(), 2u);
    PUZZLE_STATE saved;
    std::string why;
    ASSERT_TRUE(saved.Read((folder / "2.pzl").string(), why)) << why;
    ExpectSameState(saved, later);
}

// What the recovery file names is outside input: only a readable save of
// the same puzzle beside it is replaced. Anything else, or a damaged
// recovery file, becomes a new save and touches no other file.
TEST_F(Saves, ARecoveryFileReplacesOnlyTheSaveItContinues)
{
    StartSmallPuzzle();
    MakeOneJoin();
    Leave(true);
    const fs::path folder = Folder();
    const fs::path save = folder / "1.pzl", recovery = folder / GAME::RECOVERY_FILE::NAME;
    const std::string good = ReadTextFile(save);
    PUZZLE_STATE state;
    std::string why;
    ASSERT_TRUE(state.Read(save.string(), why)) << why;
    PUZZLE_STATE other = state;
    other.picture = "another.jpg";
    const fs::path outside = (folder / "..").lexically_normal() / "x.pzl";
    const std::string sentinel = good;  // a save the game would take for this one
    const auto later = [&state](const std::string& continues) {
        PUZZLE_STATE s = state;
        s.joinsMade = 7;
        s.continues = continues;
        return s.Xml();
    };
    const std::string damaged = "<Save Min=\"0\" continues=\"1.pzl\"/>\n";
    const struct {
        const char* what;
        std::string saveText;      // 1.pzl before the start
        std::string recoveryText;
        bool replaces;             // else it becomes 2.pzl
        std::string adopted;       // what the save made of it holds
    } cases[] = {
        {"its save", good, later("1.pzl"), true, later("")},
        {"a save since deleted", good, later("3.pzl"), false, later("")},
        {"a damaged save", "\x01garbage<<", later("1.pzl"), false, later("")},
        {"another puzzle's save", other.Xml(), later("1.pzl"), false, later("")},
        {"a save's whole path", good, later((folder / "1.pzl").string()), false, later("")},
        {"a file above the folder", good, later("../x.pzl"), false, later("")},
        {"a file by its full path", good, later(outside.string()), false, later("")},
        {"a way out through the save", good, later("1.pzl/../../x.pzl"), false, later("")},
        {"itself", good, later(GAME::RECOVERY_FILE::NAME), false, later("")},
        {"a link out of the folder", good, later("4.pzl"), false, later("")},
        // Kept whole, as any damaged save is.
        {"a damaged recovery file", good, damaged, false, damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTextFile(save, c.saveText);
        WriteTextFile(recovery, c.recoveryText);
        WriteTextFile(outside, sentinel);
        fs::create_symlink(outside, folder / "4.pzl");
        p.LoadSaves();  // as at the start
        EXPECT_FALSE(fs::exists(recovery));
        EXPECT_EQ(ReadTextFile(outside), sentinel);
        EXPECT_TRUE(fs::is_symlink(folder / "4.pzl"));
        if (c.replaces) {
            EXPECT_EQ(ReadTextFile(save), c.adopted);
            EXPECT_FALSE(fs::exists(folder / "2.pzl"));
        } else {
            EXPECT_EQ(ReadTextFile(save), c.saveText) << "left as it was";
            EXPECT_EQ(ReadTextFile(folder / "2.pzl"), c.adopted);
        }
        fs::remove(folder / "2.pzl");
        fs::remove(folder / "4.pzl");
    }
}

// The saves page's own rules: shares done, deleting back through the pages.
TEST_F(Saves, ThePanelShowsSharesAndDeletingStepsBack)
{
    for (int n = 1; n <= 10; ++n)
        WriteSave(Folder(), n, 3, 5);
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
    h.Key(VK_RETURN);  // yes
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

// The share done sits on its picture, clear of the white mount around it,
// at the smallest and the largest screen.
TEST(SavesLook, TheShareSitsOnItsPictureAtEverySize)
{
    for (const auto& [w, hgt] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(hgt);
        SCOPED_TRACE(size);
        GameHarness::OPTIONS o;
        o.width = w;
        o.height = hgt;
        o.controller = true;
        GameHarness h(o);
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
        PUZZLE& p = *puzzle;
        const fs::path folder = p.profile->GetPlayerDir();
        for (int n = 1; n <= 5; ++n)
            WriteSave(folder, n, 3, n * 2);
        p.ReloadSaves();
        const JSPRITE& tab = *p.book->savesTab;
        h.Click(static_cast<int>(tab.pos.x), static_cast<int>(tab.pos.y));
        ASSERT_EQ(p.page, PUZZLE::PAGE_SAVES);
        const auto shot = h.Screenshot("saves_shares_" + size);
        for (const auto& frame : p.savePanel->frames) {
            const FRAME& f = *frame;
            const float halfW = f.quad.v[2].x * f.scale.x / 2, halfH = f.quad.v[2].y * f.scale.y / 2;
            const JST::iPOINT corner = FRAME_INFO::PercentCorner(f);
            EXPECT_GE(static_cast<float>(corner.x - f.info->percentWidth), f.pos.x - halfW);
            EXPECT_LE(static_cast<float>(corner.x), f.pos.x + halfW);
            EXPECT_GE(static_cast<float>(corner.y), f.pos.y - halfH);
            EXPECT_LE(static_cast<float>(corner.y + f.info->labelHeight), f.pos.y + halfH);
            // The mount right of the plate is white: nothing hangs over it.
            const int mountX = static_cast<int>(f.pos.x + halfW) + GAME::Ctx().cfg.COUNTPIXELFORFRAMEONBOOK / 4;
            EXPECT_GE(Brightness(h.At(shot, mountX, corner.y + f.info->labelHeight / 2)), 3 * 245);
        }
    }
}

// A full disk on the way out: the player is told in the game's own window,
// the puzzle stays in play with its recovery file, nothing is traced as
// saved, and the next way out tries again. The player's folder, gone
// meanwhile, is made again by the save that works.
TEST_F(Saves, AFailedSaveIsToldAndKeepsThePuzzleAndItsRecoveryFile)
{
    StartSmallPuzzle();
    MakeOneJoin();
    const fs::path folder = Folder();
    const fs::path recovery = folder / GAME::RECOVERY_FILE::NAME;
    p.OnFocusLost();
    p.recovery->Finish();
    ASSERT_TRUE(fs::is_regular_file(recovery));
    const auto expectNotice = [this](const char* text) {
        ASSERT_TRUE(p.Notice());
        EXPECT_EQ(p.Notice()->Text(), text);
        EXPECT_EQ(p.Notice()->cancelButton, nullptr) << "a notice has OK alone";
        h.Key(VK_RETURN);
        EXPECT_FALSE(p.Notice());
    };
    std::string traces;
    {
        const QAL::AtomicFile::FULL_DISK full;
        CaptureStdout out;
        // A recovery write that fails in play is told when it is found,
        // once until one works again.
        p.OnFocusLost();
        p.recovery->Finish();
        h.Frame();
        expectNotice(GAME::Ctx().text.chTEXT_RECOVERY_FAILED);
        // The record first: told once, and that way out stops.
        h.Key(VK_ESCAPE);
        h.Key(VK_RETURN);
        expectNotice(GAME::Ctx().text.chTEXT_SETTINGS_FAILED);
        EXPECT_EQ(p.mode, PUZZLE::MODE_PLAY);
        h.Key(VK_ESCAPE);
        h.Key(VK_RETURN);
        ASSERT_TRUE(p.SaveQuestion()) << "the record's failure is told once";
        h.Key(VK_RETURN);
        expectNotice(GAME::Ctx().text.chTEXT_SAVE_FAILED);
        EXPECT_EQ(p.mode, PUZZLE::MODE_PLAY);
        ASSERT_NE(p.engine, nullptr);
        EXPECT_EQ(E().board.joinsMade, 1);
        h.game.isRunning = 1;
        p.GoodCloseGame();  // Ctrl+Q
        expectNotice(GAME::Ctx().text.chTEXT_SAVE_FAILED);
        EXPECT_TRUE(h.game.isRunning) << "the game goes on";
        p.OnFocusLost();
        p.recovery->Finish();
        h.Frame();
        EXPECT_FALSE(p.Notice()) << "the recovery file's failure was told already";
        traces = out.Take();
    }
    if (HasFailure())
        std::fputs(traces.c_str(), stderr);  // the failures were said while stdout was taken
    EXPECT_TRUE(fs::is_regular_file(recovery));
    EXPECT_FALSE(fs::exists(folder / "1.pzl"));
    EXPECT_NE(traces.find("Puzzle not saved"), std::string::npos) << traces;
    for (const char* success : {"Saved ", "Puzzle quit +1", "Puzzle saved", "saved on the way out"})
        EXPECT_EQ(traces.find(success), std::string::npos) << success << "\n" << traces;

    fs::remove_all(folder);
    Leave(true);
    EXPECT_FALSE(p.Notice());
    EXPECT_TRUE(fs::is_regular_file(folder / "1.pzl"));
    EXPECT_TRUE(fs::is_regular_file(folder / "set.bin"));
    EXPECT_FALSE(fs::exists(recovery));
}

// Counters no cut can have, from a save: the saves page lists it, and a
// resume plays joins and a win on it, with every count where a cut of its
// pieces can have it (the instrumented suite would stop at an overflow).
TEST_F(Saves, HostileCountersStayWithinWhatACutCanHave)
{
    const fs::path folder = Folder();
    PUZZLE_STATE s;
    s.picture = "marigold.jpg";
    s.thumbnail = "t_marigold.jpg";
    s.pack = "DATA/low";
    s.shortSide = 2;
    std::string text = s.Xml();
    const std::pair<const char*, const char*> hostile[] = {
        {"regCg=\"0\"", "regCg=\"2147483600\""},    {"regSc=\"0\"", "regSc=\"2147483600\""},
        {"cstr=\"0\"", "cstr=\"2147483647\""},      {"regF=\"0\"", "regF=\"-2147483648\""},
        {"regPf=\"0\"", "regPf=\"2147483647\""},    {"regTa=\"0\"", "regTa=\"3.4e+38\""},
        {"regT=\"0\"", "regT=\"1e-38\""},           {"regH=\"0\"", "regH=\"2147483647\""},
        {"regFastGlue=\"0\"", "regFastGlue=\"2147483647\""},
    };
    for (const auto& [from, to] : hostile) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, std::string(from).size(), to);
    }
    WriteTextFile(folder / "1.pzl", text);
    p.ReloadSaves();  // as the listing at start
    ASSERT_TRUE(p.haveSaves);
    const int shown = p.savePanel->frames.front()->info->percent;
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, 100);
    OpenSavesPage();
    Resume();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    const int cut = E().board.columns * E().board.rows;
    EXPECT_LE(E().board.joinsMade, cut - 1);
    EXPECT_EQ(E().board.joinsMissing, cut) << "every piece lies loose";
    EXPECT_LE(E().board.groupCounter, cut);
    EXPECT_LE(E().board.playTime, PUZZLE_STATE::MOST_SECONDS);
    EXPECT_LE(E().board.score, PUZZLE_STATE::MostScore(cut));
    EXPECT_LE(E().board.speedSum, PUZZLE_STATE::MOST_SPEED * (cut - 1));
    Win();
    const std::string progress = ReadTextFile(folder / "Progress.xml");
    EXPECT_EQ(progress.find("score=\"-"), std::string::npos) << progress;
    EXPECT_EQ(progress.find("e+38"), std::string::npos) << progress;
    EXPECT_GE(p.profile->GetSettings()->totalScore, 0);
    EXPECT_GE(p.profile->GetSettings()->playSeconds, 0);
}
