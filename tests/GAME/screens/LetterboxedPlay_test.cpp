// A puzzle in play on a screen letterboxed into a larger display, as a
// player on a big desktop meets it: the table, pieces and panel drawn
// scaled into the letterbox exactly as at the screen's own size, and what
// is drawn at a place answering a click there. The offscreen driver has no
// such display, so a window of its size stands in for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameInPlay.h"
#include "PieceHands.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/widgets/BUTTONACT.h"

using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

struct SCREEN {
    int displayW, displayH;  // the window standing in for the display
    int w, h;                // the logical screen
};

std::string Name(const SCREEN& s)
{
    return std::to_string(s.w) + "x" + std::to_string(s.h) + "_on_" + std::to_string(s.displayW) + "x" +
           std::to_string(s.displayH);
}

// The game on its book at a screen letterboxed into the display, then a
// puzzle started with the play button.
class Play {
public:
    GameHarness h;
    GAME::PUZZLE& p;

    explicit Play(const SCREEN& s) : h(Options(s)), p(*puzzle)
    {
        if (!h.ok)
            return;
        InPlay::OpenBook(h);
        if (s.displayW != s.w || s.displayH != s.h) {
            h.game.gfx.SetAdaptScreen(s.w, s.h);
            h.game.middle = {s.w / 2, s.h / 2};
            p.Reset(p.curRes);
        }
        InPlay::Start(h);
    }
    bool Playing() const { return p.engine != nullptr && p.engine->Stage() == PUZZLE_PIECES_SYSTEM::STAGE_PLAY; }

    static GameHarness::OPTIONS Options(const SCREEN& s)
    {
        GameHarness::OPTIONS o;
        o.width = s.displayW;
        o.height = s.displayH;
        o.controller = true;
        return o;
    }

    // The device pixel at the middle of a logical one.
    uint32_t At(const std::vector<uint32_t>& frame, int x, int y) const
    {
        const QAL::ADAPT_SCREEN& a = h.game.gfx.adapt;
        const int dx = a.offsetX + static_cast<int>((static_cast<float>(x) + 0.5f) * a.scaleX);
        const int dy = a.offsetY + static_cast<int>((static_cast<float>(y) + 0.5f) * a.scaleY);
        return frame.at(static_cast<size_t>(dy) * static_cast<size_t>(h.Width()) + static_cast<size_t>(dx));
    }
};

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum <= tolerance;
}

// Those of one screen size together: it is played alone once for them.
const SCREEN kScreens[] = {
    {1920, 1080, 1024, 768},
    {1280, 1024, 1024, 768},
    {1920, 1080, 1440, 900},
};

} // namespace

// Clicks and drags land on what is drawn under them: the panel's exit
// button asks the quit question, a piece taken where it is drawn follows
// the pointer, and the magnifier shows what lies under the pointer.
void ClicksLandOnWhatIsDrawn(Play& g, const SCREEN& s)
{
    PUZZLE_PIECES_SYSTEM& e = *g.p.engine;
    PieceHands hands(g.h, e);
    GAME::BOARD_PIECE& piece = *e.board.pieces[0];
    hands.Drag(piece, s.w / 2, s.h / 2);
    EXPECT_NEAR(piece.GetPosX(), s.w / 2, 1);

    const int mx = s.w / 3, my = s.h / 3;
    g.h.MoveTo(mx, my);
    const auto before = g.h.Screenshot();
    BUTTONACT* magnify = g.p.playPanel->Button(PLAY_PANEL::MAGNIFIER);
    g.h.Click(static_cast<int>(magnify->pos.x), static_cast<int>(magnify->pos.y));
    ASSERT_TRUE(e.magnifier);
    g.h.MoveTo(mx, my);
    g.h.Frames(2);
    const auto shot = g.h.Screenshot("play_magnifier_" + Name(s));
    EXPECT_EQ(g.At(shot, mx, my - 75), 0xFF1A4780u) << "its frame, 75 pixels above the pointer";
    // 140 x 105 pixels around the pointer shown at 200 x 150, clear of the cursor.
    int alike = 0;
    for (const JST::iPOINT d : {JST::iPOINT{-20, -20}, JST::iPOINT{-30, 10}, JST::iPOINT{10, -30}, JST::iPOINT{-40, -5}})
        alike += Near(g.At(shot, mx + d.x * 200 / 140, my + d.y * 150 / 105), g.At(before, mx + d.x, my + d.y), 90);
    EXPECT_GE(alike, 3) << "the patch around the pointer, magnified";
    g.h.Click(mx, my);
    ASSERT_FALSE(e.magnifier);

    BUTTONACT* exit = g.p.playPanel->Button(PLAY_PANEL::EXIT);
    g.h.Click(static_cast<int>(exit->pos.x), static_cast<int>(exit->pos.y));
    EXPECT_TRUE(g.p.QuitQuestion());
}

// The same puzzle at the screen's own size and letterboxed: every part of
// the picture the player sees lies where it lies at the screen's own size,
// and on the first display clicks land on what is drawn. (A window larger
// than the offscreen display, made first in a process, may come out at the
// display's size: the screen's own size is played first.)
TEST(LetterboxedPlay, LooksAndAnswersAsAtTheScreensOwnSize)
{
    std::vector<uint32_t> own;
    JST::iPOINT ownSize{0, 0};
    for (const SCREEN& s : kScreens) {
        if (ownSize != JST::iPOINT{s.w, s.h}) {
            Play alone({s.w, s.h, s.w, s.h});
            ASSERT_TRUE(alone.h.ok && alone.Playing()) << Name(s);
            alone.h.MoveTo(s.w - 2, s.h / 2);
            own = alone.h.Screenshot("play_" + std::to_string(s.w) + "x" + std::to_string(s.h));
            ownSize = {s.w, s.h};
        }
        Play boxed(s);
        ASSERT_TRUE(boxed.h.ok && boxed.Playing()) << Name(s);
        boxed.h.MoveTo(s.w - 2, s.h / 2);
        const auto frame = boxed.h.Screenshot("play_" + Name(s));
        ASSERT_EQ(frame.size(), static_cast<size_t>(s.displayW) * static_cast<size_t>(s.displayH));
        ASSERT_EQ(own.size(), static_cast<size_t>(s.w) * static_cast<size_t>(s.h));
        int same = 0, all = 0;
        for (int y = 4; y < s.h - 4; y += 12)
            for (int x = 4; x < s.w - 4; x += 12) {
                ++all;
                same += Near(boxed.At(frame, x, y), own[static_cast<size_t>(y) * s.w + x], 60) ? 1 : 0;
            }
        EXPECT_GT(same, all * 9 / 10) << Name(s) << ": " << same << " of " << all << " points alike";
        const QAL::ADAPT_SCREEN& a = boxed.h.game.gfx.adapt;
        if (a.offsetX > 0) {
            EXPECT_EQ(frame[static_cast<size_t>(s.displayH / 2) * s.displayW + a.offsetX / 2] & 0xFFFFFF, 0u)
                << Name(s) << ": the bar beside";
        }
        if (a.offsetY > 0) {
            EXPECT_EQ(frame[static_cast<size_t>(a.offsetY / 2) * s.displayW + s.displayW / 2] & 0xFFFFFF, 0u)
                << Name(s) << ": the bar above";
        }
        if (&s == &kScreens[0])
            ClicksLandOnWhatIsDrawn(boxed, s);
    }
}

// The desktop's own size as the screen: up to 1200 rows as it is; a taller
// desktop gets the 1080-row screen of its shape, scaled up to fill it.
TEST(LetterboxedPlay, TheDesktopsSizeBecomesAScreenTheArtIsMadeFor)
{
    const struct {
        JST::iPOINT desktop, screen;
    } cases[] = {
        {{1024, 768}, {1024, 768}},   {{1366, 768}, {1366, 768}},   {{1920, 1080}, {1920, 1080}},
        {{1920, 1200}, {1920, 1200}}, {{2560, 1440}, {1920, 1080}}, {{3840, 2160}, {1920, 1080}},
        {{2560, 1600}, {1728, 1080}}, {{3440, 1440}, {2580, 1080}}, {{1280, 1024}, {1280, 1024}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GAME::DesktopScreen(c.desktop), c.screen) << c.desktop.x << "x" << c.desktop.y;
        EXPECT_EQ(GAME::ScreenSize(QAL::JENUM::SCREEN_RES_DESKTOP, c.desktop), c.screen);
    }
}
