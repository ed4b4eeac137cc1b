// A win as the player meets it, through the real controller and the baked
// data: the puzzle-complete window with its figures and trophies, its two
// buttons, the score board, the leaderboard with another player, the
// trophy panel, and what a restart keeps. With KUSOCHKI_SHOTS set it also
// saves how the windows look.
#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GameInPlay.h"
#include "PieceHands.h"
#include "TextFile.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/scores/LIDER_BOARD.h"
#include "GAME/scores/PROGRESS_FILE.h"
#include "GAME/scores/SCORE_BOARD.h"
#include "GAME/scores/TROFEI_PANEL.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/widgets/BUTTONACT.h"
#include "Keys.h"
#include "ScreenTexts.h"

namespace fs = std::filesystem;
using GAME::PUZZLE;
using GAME::REG;
using R = GAME::TROPHY_RULES;

namespace {


GameHarness::OPTIONS ResultsOptions(const SCREEN_TEXTS& s, bool controller)
{
    GameHarness::OPTIONS o;
    o.width = s.x;
    o.height = s.y;
    o.controller = controller;
    o.language = s.language;
    return o;
}

std::string Size(const GameHarness& h) { return ScreenTextsTag(h.Width(), h.Height(), h.game.textLanguage); }

class Results : public ::testing::TestWithParam<SCREEN_TEXTS> {
protected:
    GameHarness h{ResultsOptions(GetParam(), true)};
    PUZZLE& p = *puzzle;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    }

    FRAME& Thumb(int i) { return *p.groups[p.page - 1]->frames[i]; }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }

    // Picture 4 of page 1 through the set-up screen: three pieces on the
    // short side, no turning.
    void StartSmallPuzzle() { InPlay::Start(h, {.picture = &Thumb(4), .pieces = 3}); }
    void UntilPlayable() { InPlay::UntilPlayable(h); }
    // Every piece put in its place by hand, then the win's flashes.
    GAME::JDIALOGWIN& Assemble()
    {
        GAME::PUZZLE_PIECES_SYSTEM& e = *p.engine;
        PieceHands hands(h, e);
        hands.Drag(hands.At(0), 200, 200);
        for (int r = 0; r < e.board.rows; ++r)
            for (int c = 0; c < e.board.columns; ++c) {
                if (r == 0 && c == 0)
                    continue;
                if (c > 0)
                    hands.PlaceBeside(r * e.board.columns + c, r * e.board.columns + c - 1, 1, 0);
                else
                    hands.PlaceBeside(r * e.board.columns, (r - 1) * e.board.columns, 0, 1);
            }
        for (int i = 0; i < 400 && !p.WinWindow(); ++i)
            h.Frame();
        EXPECT_TRUE(p.WinWindow()) << "the complete window opens after the flashes";
        h.Frames(3);
        return *p.WinWindow();
    }
    int Families(const REG& r) const
    {
        int n = 0;
        for (int f = 0; f < R::FAMILIES; ++f)
            n += r[REG::FIRST_TROPHY + f] != 0;
        return n;
    }
};

TEST_P(Results, AWinShowsItsFiguresAndTrophiesThenReplayAndBackAndTheBoardsShowIt)
{
    const std::string thumb = Thumb(4).thumbPath;
    StartSmallPuzzle();
    const int pieces = p.engine->board.columns * p.engine->board.rows;
    ASSERT_GE(pieces, 10) << "enough pieces for the first collector and endurance levels";
    GAME::JDIALOGWIN& win = Assemble();
    const REG& r = *win.record;
    EXPECT_EQ(r[REG::SCORE], p.engine->board.score);
    EXPECT_GT(r[REG::SCORE], 0);
    EXPECT_EQ(r[REG::PIECES], pieces);
    EXPECT_EQ(r[REG::ROTATION], 0);
    const int seconds = static_cast<int>(p.engine->board.playTime);
    EXPECT_EQ(r[REG::HOURS] * 3600 + r[REG::MINUTES] * 60 + r[REG::SECONDS], seconds);
    // A first win: collector, endurance and inconstancy at level 1, and the
    // sage for the hands' quick joins; nothing else.
    const R::THRESHOLDS sage = R::Thresholds(R::SAGE);
    const int quick = R::LevelOf(p.engine->board.quickJoins, sage.values, sage.count);
    const int firstWin[7] = {1, 0, 1, 0, 1, quick, 0};
    for (int f = 0; f < R::FAMILIES; ++f)
        EXPECT_EQ(r[REG::FIRST_TROPHY + f], firstWin[f]) << "family " << f;
    EXPECT_EQ(win.trophies.size(), quick > 0 ? 4u : 3u);
    const GAME::PUZZLE_PLAYER_PROFILE& s = *p.profile->GetSettings();
    EXPECT_EQ(s.trophies[R::COLLECTOR], 1);
    EXPECT_EQ(s.piecesCollected, pieces);
    EXPECT_EQ(s.puzzlesCompleted, 1);
    EXPECT_EQ(s.totalScore, r[REG::SCORE]);
    // The header moves up for the trophies, which stand below it, clear of the buttons.
    EXPECT_LT(win.header->pos.y, win.pos.y - win.size.y / 4.0f);
    for (const auto& t : win.trophies)
        EXPECT_LT(t->pos.y + t->size.y / 2.0f, win.okButton->pos.y - win.okButton->size.y / 2.0f);
    // A hint shows under the icon the pointer is over.
    h.MoveTo(static_cast<int>(win.trophies[0]->pos.x), static_cast<int>(win.trophies[0]->pos.y));
    h.Wait(0.4f);
    EXPECT_TRUE(win.trophies[0]->hovered);
    h.Screenshot("complete_window_first_win_" + Size(h));
    h.MoveTo(5, 5);
    h.Frame();
    EXPECT_FALSE(win.trophies[0]->hovered);

    // Play again: the same picture, cut afresh, with no window.
    const std::string picture = p.engine->picturePath;
    ClickAt(*win.replayButton);
    h.Frame();
    ASSERT_EQ(p.mode, PUZZLE::MODE_PLAY);
    ASSERT_NE(p.engine, nullptr);
    EXPECT_FALSE(p.WinWindow());
    EXPECT_EQ(p.engine->picturePath, picture);
    UntilPlayable();
    GAME::JDIALOGWIN& again = Assemble();
    EXPECT_EQ(Families(*again.record), 0) << "a second win of the same size brings no new level";
    EXPECT_TRUE(again.trophies.empty());
    EXPECT_FLOAT_EQ(again.header->pos.y, again.pos.y - static_cast<int>(again.size.y) / 4);
    h.Screenshot("complete_window_no_trophy_" + Size(h));

    // Back to the book by Escape, as by OK, with the picture marked done.
    h.Key(VK_ESCAPE);
    h.Frames(2);
    ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    EXPECT_FALSE(p.QuitQuestion()) << "the Escape was the window's alone";
    EXPECT_EQ(p.engine, nullptr);
    EXPECT_TRUE(Thumb(4).collected);
    EXPECT_TRUE(p.scoresButton->active);
    const auto progress = GAME::PROGRESS_FILE::Read(p.profile->GetPlayerDir() + "Progress.xml");
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].face, thumb);

    // The score board lists both wins.
    ClickAt(*p.scoresButton);
    auto* scores = dynamic_cast<GAME::SCORE_BOARD*>(p.ScoreBoard());
    ASSERT_NE(scores, nullptr);
    ASSERT_EQ(scores->items.size(), 2u);
    EXPECT_EQ(scores->items[0]->record[REG::SCORE], progress[0].score);
    EXPECT_EQ(scores->items[1]->record[REG::PIECES], pieces);
    EXPECT_EQ(scores->thumbnails.size(), 1u) << "one picture, one thumbnail";
    h.Frame();
    h.Screenshot("score_board_" + Size(h));
    h.Key(VK_RETURN);
    EXPECT_FALSE(p.ScoreBoard());
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK) << "the Enter that closed the board started nothing";

    // The trophy panel shows the levels now held.
    ClickAt(*p.trophiesButton);
    auto* panel = dynamic_cast<QAL::TROFEI_PANEL*>(p.TrophyPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->icons[R::COLLECTOR]->GetColor(), QAL::TROFEI_PANEL::FAINT);
    EXPECT_EQ(panel->icons[R::MEDITATION]->GetColor(), QAL::TROFEI_PANEL::FAINT);
    h.MoveTo(static_cast<int>(panel->icons[R::COLLECTOR]->pos.x), static_cast<int>(panel->icons[R::COLLECTOR]->pos.y));
    h.Wait(0.4f);
    h.Screenshot("trophy_panel_" + Size(h));
    ClickAt(*panel->okButton);
    EXPECT_FALSE(p.TrophyPanel());
}

TEST_P(Results, TheLeaderboardRanksEveryPlayerWithASettingsFileAndNoOneElse)
{
    const fs::path players = fs::path(p.profile->GetPlayerDir()).parent_path().parent_path();
    const auto player = [&](const std::string& name, int score) {
        GAME::PUZZLE_PLAYER_PROFILE s;
        s.totalScore = score;
        fs::create_directories(players / name);
        WriteTextFile(players / name / "set.bin", std::string(reinterpret_cast<const char*>(&s), sizeof s));
    };
    player("Вася", 900);
    player("Petya", 500);
    player("Anna", 700);
    fs::create_directories(players / "NoSettings");
    p.profile->GetSettings()->totalScore = 800;
    ClickAt(*p.topButton);
    auto* board = dynamic_cast<GAME::LIDER_BOARD*>(p.LeaderBoard());
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<std::string, int>> shown;
    for (const auto& e : board->entries)
        shown.emplace_back(e.name, e.score);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Вася", 900}, {p.profile->playerName, 800}, {"Anna", 700}, {"Petya", 500}};
    EXPECT_EQ(shown, expected);
    h.Frame();
    h.Screenshot("leaderboard_" + Size(h));
    ClickAt(*board->okButton);
    EXPECT_FALSE(p.LeaderBoard());
}

// The window alone over a plain background, made as the engine makes it,
// for records no quick test can win: one new trophy and all seven.
class CompleteWindow : public ::testing::TestWithParam<SCREEN_TEXTS> {
protected:
    GameHarness h{ResultsOptions(GetParam(), false)};
};

TEST_P(CompleteWindow, OneAndSevenNewTrophiesStandApartWithTheirHints)
{
    ASSERT_TRUE(h.ok);
    blackTranslucent->SetSizePix(h.Width(), h.Height());
    blackTranslucent->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    blackTranslucent->SetPos(h.Width() / 2, h.Height() / 2);
    for (int n : {1, 7}) {
        auto* r = new REG();
        (*r)[REG::PIECES] = 1100;
        (*r)[REG::SCORE] = 123456;
        (*r)[REG::HOURS] = 1;
        (*r)[REG::MINUTES] = 2;
        (*r)[REG::SECONDS] = 5;
        (*r)[REG::ROTATION] = 1;
        const int levels[7] = {5, 3, 4, 4, 4, 6, 1};
        for (int f = 0; f < n; ++f)
            (*r)[REG::FIRST_TROPHY + (n == 1 ? R::SAGE : f)] = levels[n == 1 ? R::SAGE : f];
        std::unique_ptr<GAME::JDIALOGWIN> win;
        {
            const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
            win = std::make_unique<GAME::JDIALOGWIN>(GAME::Ctx().res.chSTBACK, "", comix, r, 25, 10, 10, 50);
        }
        ASSERT_EQ(static_cast<int>(win->trophies.size()), n);
        // Every icon came from the trophy pack: none is the 8 x 8 stand-in.
        for (const auto& t : win->trophies)
            EXPECT_GT(t->size.x, 8);
        int answer = 0;
        h.Show([&] { return answer = win->Update(0, 0.0f); }, {}, [&] { win->Render(0); });
        h.MoveTo(static_cast<int>(win->trophies.back()->pos.x), static_cast<int>(win->trophies.back()->pos.y));
        h.Wait(0.4f);
        EXPECT_TRUE(win->trophies.back()->hovered);
        h.Screenshot("complete_window_" + std::to_string(n) + "_new_" + Size(h));
        if (n == 1) {
            h.Key(VK_RETURN);
            EXPECT_EQ(answer, -1) << "Enter answers like OK";
        } else {
            h.Click(static_cast<int>(win->replayButton->pos.x), static_cast<int>(win->replayButton->pos.y));
            EXPECT_EQ(answer, 1) << "the replay button asks for the same puzzle again";
        }
        h.Show({});
    }
}

TEST_P(Results, ARestartKeepsTrophyLevelsTotalsAndRecords)
{
    StartSmallPuzzle();
    GAME::JDIALOGWIN& win = Assemble();
    ClickAt(*win.okButton);
    h.Frames(2);
    ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    const GAME::PUZZLE_PLAYER_PROFILE before = *p.profile->GetSettings();
    const std::string player = p.profile->playerName;
    delete puzzle;
    puzzle = new PUZZLE();
    h.Frames(2);
    const GAME::PUZZLE_PLAYER_PROFILE& after = *puzzle->profile->GetSettings();
    EXPECT_EQ(puzzle->profile->playerName, player);
    for (int f = 0; f < R::FAMILIES; ++f)
        EXPECT_EQ(after.trophies[f], before.trophies[f]) << "family " << f;
    EXPECT_EQ(after.trophies[R::COLLECTOR], 1);
    EXPECT_EQ(after.totalScore, before.totalScore);
    EXPECT_EQ(after.piecesCollected, before.piecesCollected);
    EXPECT_EQ(after.puzzlesCompleted, 1);
    EXPECT_EQ(after.playSeconds, before.playSeconds);
    EXPECT_TRUE(puzzle->scoresButton->active);
    EXPECT_TRUE(puzzle->groups[0]->frames[4]->collected);
    puzzle->OnOffScores();
    auto* scores = dynamic_cast<GAME::SCORE_BOARD*>(puzzle->ScoreBoard());
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->items.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, CompleteWindow, ::testing::ValuesIn(kScreensInBothLanguages), ScreenTextsName);
INSTANTIATE_TEST_SUITE_P(Screens, Results, ::testing::ValuesIn(kScreensInBothLanguages), ScreenTextsName);

} // namespace
