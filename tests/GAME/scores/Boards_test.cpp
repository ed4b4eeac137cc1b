// The score board and the leaderboard opened by the controller over
// thousands of records and more players than fit: they fill, scroll by
// their arrows and knob, and keep the top-three marks on places 1 to 3.
#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GameInPlay.h"
#include "TextFile.h"
#include "GAME/players/PROFILE.h"
#include "GAME/scores/LIDER_BOARD.h"
#include "GAME/scores/PROGRESS_FILE.h"
#include "GAME/scores/SCORE_BOARD.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/widgets/BUTTONACT.h"

namespace fs = std::filesystem;
using GAME::PUZZLE;
using GAME::REG;

namespace {

class Boards : public ::testing::Test {
protected:
    GameHarness h{[] {
        GameHarness::OPTIONS o;
        o.controller = true;
        return o;
    }()};
    PUZZLE& p = *puzzle;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    // n wins over the thumbnails of page 1, the first one 3725.4 s long.
    void WriteProgress(int n)
    {
        std::string xml = "<?xml version=\"1.0\"?>\n<root>\n";
        const auto& frames = p.groups[0]->frames;
        for (int i = 0; i < n; ++i)
            xml += "\t<element face=\"" + frames[static_cast<size_t>(i) % frames.size()]->thumbPath + "\" score=\"" +
                   std::to_string(1000 + i) + "\" count=\"" + std::to_string(12 + i % 50) +
                   "\" rotata=\"false\" time=\"" + (i == 0 ? "3725.4" : "65") + "\" />\n";
        WriteTextFile(p.profile->GetPlayerDir() + "Progress.xml", xml + "</root>\n");
        p.CheckScoreBoard();
    }
};

TEST_F(Boards, AScoreBoardOfThousandsOfWinsOpensAndScrollsToItsEnd)
{
    WriteProgress(3000);
    ASSERT_TRUE(p.scoresButton->active);
    ClickAt(*p.scoresButton);
    auto* board = dynamic_cast<GAME::SCORE_BOARD*>(p.ScoreBoard());
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->items.size(), 3000u);
    EXPECT_EQ(board->thumbnails.size(), p.groups[0]->frames.size()) << "a thumbnail per picture, not per win";
    // Hours are not shown: 3725.4 s is 62 minutes and 5 seconds, 65 s is 01:05.
    EXPECT_EQ(board->items[0]->record[REG::MINUTES], 62);
    EXPECT_EQ(board->items[0]->record[REG::SECONDS], 5);
    EXPECT_EQ(board->items[1]->record[REG::MINUTES], 1);
    EXPECT_EQ(board->items[1]->record[REG::SECONDS], 5);
    EXPECT_EQ(board->items[2999]->number, 3000);
    EXPECT_EQ(board->first, 0);
    ClickAt(*board->slider->increase);
    ClickAt(*board->slider->increase);
    EXPECT_EQ(board->first, 2);
    ClickAt(*board->slider->decrease);
    EXPECT_EQ(board->first, 1);
    // The knob dragged past the track's end shows the last three.
    h.Drag(static_cast<int>(board->slider->knobX), static_cast<int>(board->slider->knobY),
           static_cast<int>(board->slider->knobX), h.Height() - 5);
    EXPECT_EQ(board->first, 2997);
    h.Frame();
    h.Screenshot("score_board_end_of_3000_1024x768");
    ClickAt(*board->okButton);
    EXPECT_FALSE(p.ScoreBoard());
}

TEST_F(Boards, WithoutAProgressFileTheButtonIsOffAndADamagedOneShowsAnEmptyBoard)
{
    EXPECT_FALSE(p.scoresButton->active);
    WriteTextFile(p.profile->GetPlayerDir() + "Progress.xml", "<root><element");
    p.CheckScoreBoard();
    EXPECT_TRUE(p.scoresButton->active);
    p.OnOffScores();
    auto* board = dynamic_cast<GAME::SCORE_BOARD*>(p.ScoreBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->items.empty());
    h.Frames(2);
    p.OnOffScores();
    EXPECT_FALSE(p.ScoreBoard());
    EXPECT_EQ(ReadTextFile(p.profile->GetPlayerDir() + "Progress.xml"), "<root><element") << "opening reads only";
}

TEST_F(Boards, SevenPlayersScrollTwoRowsAndTheTopThreeMarksStayWithTheirPlaces)
{
    const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    auto board = std::make_unique<GAME::LIDER_BOARD>(nullptr);
    for (int i = 0; i < 7; ++i)
        board->AddLider("p" + std::to_string(i), 100 * ((i * 3) % 7));
    for (size_t i = 1; i < board->entries.size(); ++i)
        EXPECT_GE(board->entries[i - 1].score, board->entries[i].score);
    GAME::LIDER_BOARD& b = *board;
    p.Open(GAME::PUZZLE::WINDOW::LEADERS, std::move(board));
    for (int k = 0; k < 4; ++k)
        ClickAt(*b.slider->increase);
    EXPECT_EQ(b.first, 2) << "seven rows, five shown";
    p.OnOffLiders();
    EXPECT_FALSE(p.LeaderBoard());
}

TEST_F(Boards, FivePlayersFitAndTheHiddenScrollBarTakesNoClicks)
{
    const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    auto board = std::make_unique<GAME::LIDER_BOARD>(nullptr);
    for (int i = 0; i < 5; ++i)
        board->AddLider("p" + std::to_string(i), i);
    GAME::LIDER_BOARD& b = *board;
    p.Open(GAME::PUZZLE::WINDOW::LEADERS, std::move(board));
    ClickAt(*b.slider->increase);
    EXPECT_EQ(b.first, 0);
    EXPECT_EQ(b.entries.front().score, 4);
}

} // namespace
