// The game as a player meets it, through the real frame: the controller
// made by the loader (or as its last step makes it), the book, the set-up
// screen, play, the questions and the player's files.
#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GameInPlay.h"
#include "PieceHands.h"
#include "TextFile.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/shared/SharedArt.h"
#include "ST/widgets/JMOUSEB.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTONCHK.h"
#include "ST/widgets/JSLIDER_E.h"
#include "Keys.h"

namespace fs = std::filesystem;
using GAME::PUZZLE;

namespace {


GameHarness::OPTIONS MenuOptions(int w = 1024, int h = 768)
{
    GameHarness::OPTIONS o;
    o.width = w;
    o.height = h;
    o.controller = true;
    return o;
}

// The menu after its first frame, which applies the player's preferences.
class Game : public ::testing::Test {
protected:
    GameHarness h{MenuOptions()};
    PUZZLE& p = *puzzle;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    }

    FRAME_CHOISE_GROUP& Group() { return *p.groups[p.page - 1]; }
    FRAME& Thumb(int i) { return *Group().frames[i]; }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    void DoubleClickAt(const JSPRITE& s) { h.DoubleClick(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    void UntilPlayable() { InPlay::UntilPlayable(h); }
    // Two pieces that belong together, put together by hand.
    void MakeOneJoin()
    {
        PieceHands hands(h, *p.engine);
        hands.TurnUpright(hands.At(0));
        hands.Drag(hands.At(0), h.Width() / 2, h.Height() / 2);
        hands.PlaceBeside(1, 0, 1, 0);
    }
};

} // namespace

TEST(GameStart, AFirstStartReachesTheBookOnPageOneThroughTheLoader)
{
    GameHarness::OPTIONS o;
    o.loader = true;
    GameHarness h(o);
    ASSERT_TRUE(h.ok);
    for (int i = 0; i < 2000 && (puzzle == nullptr || h.game.loadingStage != 0); ++i)
        h.Frame();
    ASSERT_NE(puzzle, nullptr);
    h.Frames(3);
    EXPECT_EQ(puzzle->mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(puzzle->page, 1);
    ASSERT_GE(puzzle->groups.size(), 4u);
    EXPECT_EQ(puzzle->groups[0]->frames.size(), 10u);
    // The book's pages are pale paper in the middle of the screen.
    const auto shot = h.Screenshot("game_first_start_book");
    const uint32_t page = h.At(shot, 300, 200);
    EXPECT_GT((page >> 16) & 0xFF, 150u);
    // The player's folder and files of a first start.
    const fs::path profileDir = h.profile.Root() / "H" / "H";
    EXPECT_TRUE(fs::is_regular_file(profileDir / "LC.pzl"));
    const std::string player = ReadTextFile(profileDir / "LC.pzl");
    EXPECT_EQ(player, GAME::Ctx().text.chTEXT_DEFAULT_NAME);
    EXPECT_TRUE(fs::is_regular_file(profileDir / player / "set.bin"));
}

TEST_F(Game, ATabSwitchesThePage)
{
    ClickAt(*p.book->tabs[1]);
    EXPECT_EQ(p.page, 2);
    ClickAt(*p.book->tabs[3]);
    EXPECT_EQ(p.page, 4);
    ClickAt(*p.book->tabs[0]);
    EXPECT_EQ(p.page, 1);
}

TEST_F(Game, AClickSelectsAThumbnailAndADoubleClickStartsIt)
{
    ClickAt(Thumb(3));
    EXPECT_EQ(Group().selected, 3);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    h.Wait(1.0f);
    DoubleClickAt(Thumb(5));
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    ASSERT_NE(p.engine, nullptr);
    EXPECT_EQ(p.engine->picturePath, Thumb(5).picturePath);
    EXPECT_EQ(p.engine->pieceCount, Thumb(5).shortSide);
    EXPECT_EQ(p.engine->rotationAllowed, Thumb(5).rotation);
}

TEST_F(Game, ThePlayButtonStartsTheSelectedPictureWithItsOwnOptions)
{
    ClickAt(*p.book->tabs[1]);
    ClickAt(Thumb(2));
    const FRAME& chosen = Thumb(2);
    ClickAt(*p.playButton);
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_EQ(p.engine->picturePath, chosen.picturePath);
    EXPECT_EQ(p.engine->smallPicturePath, chosen.thumbPath);
    EXPECT_EQ(p.engine->pieceCount, chosen.shortSide);
    EXPECT_EQ(p.engine->rotationAllowed, chosen.rotation);
    EXPECT_FLOAT_EQ(p.engine->distortion, 1.0f);
    UntilPlayable();
    // The picture fits the screen's height, not a height taken from its width.
    EXPECT_LE(p.engine->picture->pos.y + p.engine->picture->scale.y * p.engine->picture->size.y / 2, 768.0f);
    h.Screenshot("game_play_1024x768");
}

TEST_F(Game, TheSetUpPathStartsThePuzzleWithExactlyTheChosenOptions)
{
    ClickAt(Thumb(1));
    ClickAt(*p.changeButton);
    ASSERT_EQ(p.mode, PUZZLE::MODE_SETUP);
    ASSERT_TRUE(p.setupScreen);
    PUZZLE_IMG_HCANGE_SCREEN& s = *p.setupScreen;
    const int gridBefore = p.engine->board.columns * p.engine->board.rows;
    for (int i = 0; i < 2; ++i)
        ClickAt(*s.countSlider->increase);
    EXPECT_EQ(s.GetCount(), 5);
    // The grid is built off the frame thread and shown a few frames later.
    for (int i = 0; i < 200 && p.engine->board.columns * p.engine->board.rows == gridBefore; ++i)
        h.Frame();
    EXPECT_GT(p.engine->board.columns * p.engine->board.rows, gridBefore) << "the preview grid follows";
    ClickAt(*s.distortSlider->increase);
    ClickAt(*s.rotateBox);
    EXPECT_TRUE(s.GetRotAccept());
    const int distortion = s.GetDistort();
    EXPECT_GT(distortion, 0);
    h.Screenshot("game_setup_1024x768");
    ClickAt(*s.okButton);
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    EXPECT_EQ(p.engine->pieceCount, 5);
    EXPECT_FLOAT_EQ(p.engine->distortion, distortion / 100.0f);
    EXPECT_TRUE(p.engine->rotationAllowed);
    EXPECT_EQ(p.engine->picturePath, Thumb(1).picturePath);
    UntilPlayable();
}

TEST_F(Game, CancellingTheSetUpScreenReturnsToTheBook)
{
    ClickAt(*p.changeButton);
    ASSERT_EQ(p.mode, PUZZLE::MODE_SETUP);
    h.Key(VK_ESCAPE);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(p.engine, nullptr);
    EXPECT_FALSE(p.setupScreen);
    EXPECT_FALSE(p.QuitQuestion()) << "the book's Escape is not read in the same frame";
}

TEST_F(Game, AWholePuzzleIsWonAndTheBookShowsItsCompletionMark)
{
    ClickAt(Thumb(4));
    const std::string thumb = Thumb(4).thumbPath;
    EXPECT_FALSE(Thumb(4).collected);
    ClickAt(*p.changeButton);
    ASSERT_EQ(p.mode, PUZZLE::MODE_SETUP);
    h.Key(VK_RETURN);  // three pieces on the short side, no distortion, no turning
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    UntilPlayable();
    GAME::PUZZLE_PIECES_SYSTEM& e = *p.engine;
    PieceHands hands(h, e);
    hands.Drag(hands.At(0), 200, 200);
    hands.AssembleAll();
    for (int i = 0; i < 2000 && !p.WinWindow(); ++i)
        h.Frame();
    ASSERT_TRUE(p.WinWindow()) << "the puzzle-complete window waits for the player";
    h.Frames(2);
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    h.Click(static_cast<int>(p.WinWindow()->okButton->pos.x), static_cast<int>(p.WinWindow()->okButton->pos.y));
    ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(p.engine, nullptr);
    EXPECT_TRUE(Thumb(4).collected);
    EXPECT_TRUE(fs::is_regular_file(fs::path(p.profile->GetPlayerDir()) / "Progress.xml"));
    EXPECT_TRUE(p.scoresButton->active) << "the score board has something to show";
    EXPECT_EQ(p.profile->GetSettings()->puzzlesCompleted, 1);
    h.Screenshot("game_book_after_win_1024x768");
}

TEST_F(Game, LeavingWithoutAJoinAsksOnlyTheQuitQuestion)
{
    InPlay::Start(h);
    h.Key(VK_ESCAPE);
    ASSERT_TRUE(p.QuitQuestion());
    h.Screenshot("game_quit_question_play_1024x768");
    h.Key(VK_RETURN);
    EXPECT_FALSE(p.SaveQuestion());
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_EQ(p.engine, nullptr);
}

TEST_F(Game, LeavingAfterAJoinAsksTheSaveQuestion)
{
    InPlay::Start(h, {.pieces = 3});
    MakeOneJoin();
    ASSERT_GT(p.engine->board.score, 0);
    h.Key(VK_ESCAPE);
    ASSERT_TRUE(p.QuitQuestion());
    h.Key(VK_RETURN);
    ASSERT_TRUE(p.SaveQuestion());
    EXPECT_EQ(p.mode, PUZZLE::MODE_PLAY);
    h.Screenshot("game_save_question_1024x768");
    h.Key(VK_ESCAPE);
    EXPECT_FALSE(p.SaveQuestion());
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
}

TEST_F(Game, TheExitButtonAsksAndYesEndsTheLoop)
{
    h.game.isRunning = 1;
    ClickAt(*p.exitButton);
    ASSERT_TRUE(p.QuitQuestion());
    h.Screenshot("game_quit_question_1024x768");
    h.Key(VK_ESCAPE);
    EXPECT_FALSE(p.QuitQuestion());
    EXPECT_EQ(h.game.isRunning, 1) << "no keeps the game running";
    h.Key(VK_ESCAPE);
    ASSERT_TRUE(p.QuitQuestion()) << "Escape in the book asks too";
    h.Key(VK_RETURN);
    EXPECT_EQ(h.game.isRunning, 0);
    EXPECT_EQ(p.engine, nullptr) << "the answering Enter started no picture";
}

TEST_F(Game, CtrlQEndsTheGameWithoutAsking)
{
    h.game.isRunning = 1;
    h.PushKey(VK_CONTROL);
    h.PushKey(VK_Q);
    h.Frame();
    EXPECT_EQ(h.game.isRunning, 0);
    EXPECT_FALSE(p.QuitQuestion());
}

// With the magnifier on, a click only puts the magnifier away.
TEST_F(Game, AClickWithTheMagnifierOnOnlyEndsTheMagnifier)
{
    InPlay::Start(h);
    PieceHands hands(h, *p.engine);
    JST::iPOINT at{};
    ASSERT_TRUE(hands.Grip(hands.At(0), at));
    p.engine->magnifier = true;
    h.MoveTo(at.x, at.y);
    h.Press();
    EXPECT_FALSE(p.engine->magnifier);
    EXPECT_EQ(p.engine->board.hands.held, 0) << "the click picked nothing up";
    h.Release();
}

// The player's cursor setting decides which cursor shows.
TEST_F(Game, ThePlayersCursorSettingChoosesTheCursor)
{
    ASSERT_NE(Mouse, nullptr);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(static_cast<uint32_t>(Mouse->GetColor()), 0xFFFFFFFFu);
    p.profile->GetSettings()->customCursor = false;
    p.SetPrefences();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(Mouse->GetColor(), 0) << "the game's cursor hidden";
}

TEST_F(Game, ARestartRemembersThePlayerAndTheSettings)
{
    GAME::PUZZLE_PLAYER_PROFILE& s = *p.profile->GetSettings();
    s.musicVolume = 0.7f;
    s.customCursor = false;
    p.profile->SaveSettings();
    const std::string player = p.profile->playerName;
    delete puzzle;
    puzzle = new PUZZLE();
    h.Frames(2);
    EXPECT_EQ(puzzle->profile->playerName, player);
    EXPECT_FLOAT_EQ(puzzle->profile->GetSettings()->musicVolume, 0.7f);
    EXPECT_FALSE(puzzle->profile->GetSettings()->customCursor);
}
