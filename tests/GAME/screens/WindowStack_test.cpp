// The controller's windows on one stack: the top one alone takes the
// input, all are drawn in the order they opened, and each answers by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GAME/context/CONTEXT.h"
#include "MenuGame.h"
#include "GAME/scores/LIDER_BOARD.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

using GAME::PUZZLE;
using GAME::WINDOW_RESULT;

namespace {

// What the windows of a test did, in order: "A update", "B draw", "B OK".
using StackLog = std::vector<std::string>;

class STACK_TEST_WINDOW : public GAME::MODAL_WINDOW {
public:
    STACK_TEST_WINDOW(std::string name, StackLog& log, bool cancel)
        : MODAL_WINDOW(GAME::Ctx().res.chWINDOWMINI, std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK),
                       cancel ? std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_CANCEL) : nullptr),
          name(std::move(name)), log(log)
    {
        Reset();
    }
    int Update(int, float) override
    {
        MODAL_WINDOW::Update();
        log.push_back(name + " update");
        if (Result() != WINDOW_RESULT::NONE)
            log.push_back(name + (Result() == WINDOW_RESULT::OK ? " OK" : " CANCEL"));
        return 0;
    }

private:
    std::string name;
    StackLog& log;

    void Layout(int x, int y) override { PlaceButtons(x, y + QuadHeight() / 2 - okButton->QuadHeight() / 4); }
    void RenderContents() override { log.push_back(name + " draw"); }
};

class WindowStack : public MenuGame {
protected:
    StackLog log;

    STACK_TEST_WINDOW& OpenTestWindow(PUZZLE::WINDOW kind, const std::string& name, bool cancel = true)
    {
        const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        auto w = std::make_unique<STACK_TEST_WINDOW>(name, log, cancel);
        STACK_TEST_WINDOW& window = *w;
        p.Open(kind, std::move(w));
        return window;
    }
    // What the next frame drawn logged of one kind ("update", "draw"), in
    // order; the updates of the frames before it come once each.
    StackLog Next(const std::string& what)
    {
        log.clear();
        h.Screenshot();
        StackLog out;
        for (const std::string& entry : log)
            if (entry.ends_with(" " + what) && (what == "draw" || std::find(out.begin(), out.end(), entry) == out.end()))
                out.push_back(entry);
        return out;
    }
};

} // namespace

TEST_F(WindowStack, TheTopWindowAloneTakesTheInputAndAllAreDrawnInOrder)
{
    OpenTestWindow(PUZZLE::WINDOW::SCORES, "A");
    OpenTestWindow(PUZZLE::WINDOW::QUIT, "B");
    EXPECT_EQ(Next("update"), (StackLog{"B update"}));
    EXPECT_EQ(Next("draw"), (StackLog{"A draw", "B draw"}));
    log.clear();
    h.Key(VK_ESCAPE);
    EXPECT_EQ(log, (StackLog{"B update", "B CANCEL"})) << "A saw nothing of it";
    EXPECT_EQ(Next("update"), (StackLog{"A update"}));
    EXPECT_EQ(Next("draw"), (StackLog{"A draw"})) << "B closed";
    // One of a kind already open is replaced, and the new one goes on top.
    OpenTestWindow(PUZZLE::WINDOW::QUIT, "C");
    OpenTestWindow(PUZZLE::WINDOW::SCORES, "D");
    EXPECT_EQ(Next("update"), (StackLog{"D update"}));
    EXPECT_EQ(Next("draw"), (StackLog{"C draw", "D draw"}));
}

// A higher layer takes the input first and is drawn later, whenever it
// opened: the notice under a question opened after it.
TEST_F(WindowStack, AHigherLayerComesFirstAndIsDrawnOverTheRest)
{
    OpenTestWindow(PUZZLE::WINDOW::NOTICE, "N", false);
    OpenTestWindow(PUZZLE::WINDOW::QUIT, "Q");
    EXPECT_EQ(Next("update"), (StackLog{"N update"}));
    EXPECT_EQ(Next("draw"), (StackLog{"Q draw", "N draw"}));
    h.Key(VK_ESCAPE);
    EXPECT_EQ(p.Opened(PUZZLE::WINDOW::NOTICE), nullptr);
    EXPECT_EQ(Next("update"), (StackLog{"Q update"}));
}

// Enter answers OK and Escape Cancel, as their buttons do; a window with OK
// alone closes on either.
TEST_F(WindowStack, EachAnswerComesByName)
{
    struct Case {
        const char* name;
        bool cancel;
        int key;            // 0: a click on the button below
        bool clickCancel;
        const char* answer;
    };
    const Case cases[] = {
        {"Enter", true, VK_RETURN, false, "W OK"},
        {"Escape", true, VK_ESCAPE, false, "W CANCEL"},
        {"OK clicked", true, 0, false, "W OK"},
        {"Cancel clicked", true, 0, true, "W CANCEL"},
        {"Enter, OK alone", false, VK_RETURN, false, "W OK"},
        {"Escape, OK alone", false, VK_ESCAPE, false, "W CANCEL"},
        {"OK clicked, OK alone", false, 0, false, "W OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STACK_TEST_WINDOW& w = OpenTestWindow(PUZZLE::WINDOW::LEADERS, "W", c.cancel);
        h.Frame();
        log.clear();
        if (c.key != 0)
            h.Key(c.key);
        else
            ClickAt(c.clickCancel ? *w.cancelButton : *w.okButton);
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(c.answer)), 1);
        EXPECT_EQ(p.LeaderBoard(), nullptr) << "closed on its answer";
        EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK) << "the book saw nothing";
        EXPECT_EQ(p.QuitQuestion(), nullptr);
    }
}

// The game's own windows: the quit question over the leaderboard takes the
// Escape, and the board under it the next one.
TEST_F(WindowStack, TheQuitQuestionOverABoardClosesFirst)
{
    ClickAt(*p.topButton);
    ASSERT_NE(p.LeaderBoard(), nullptr);
    p.OnPuzzleExit();
    ASSERT_NE(p.QuitQuestion(), nullptr);
    h.Key(VK_ESCAPE);
    EXPECT_EQ(p.QuitQuestion(), nullptr);
    ASSERT_NE(p.LeaderBoard(), nullptr);
    const GAME::LIDER_BOARD& board = *p.LeaderBoard();
    ClickAt(*board.okButton);
    EXPECT_EQ(p.LeaderBoard(), nullptr);
    EXPECT_EQ(p.mode, PUZZLE::MODE_BOOK);
}

// The layers over the tips belong to the puzzle: leaving it closes them,
// and what was open over the book stays.
TEST_F(WindowStack, LeavingAPuzzleTakesItsWindowsAlong)
{
    InPlay::Start(h);
    const PUZZLE::WINDOW ofPuzzle[] = {PUZZLE::WINDOW::OPTIONS, PUZZLE::WINDOW::WIN, PUZZLE::WINDOW::RESOLUTION,
                                       PUZZLE::WINDOW::HELP};
    for (const PUZZLE::WINDOW kind : ofPuzzle)
        OpenTestWindow(kind, "P");
    OpenTestWindow(PUZZLE::WINDOW::LEADERS, "L");
    OpenTestWindow(PUZZLE::WINDOW::NOTICE, "N", false);
    p.GoodCloseGame();
    ASSERT_EQ(p.mode, PUZZLE::MODE_BOOK);
    for (const PUZZLE::WINDOW kind : ofPuzzle)
        EXPECT_EQ(p.Opened(kind), nullptr) << static_cast<int>(kind);
    EXPECT_NE(p.Opened(PUZZLE::WINDOW::LEADERS), nullptr);
    EXPECT_NE(p.Opened(PUZZLE::WINDOW::NOTICE), nullptr);
}
