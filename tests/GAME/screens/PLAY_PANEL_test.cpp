// The play panel from the baked level pack, alone over a plain background and
// run by the game's frame as the controller runs it: what each button
// reports, held presses, pushed tools, Escape, the swelling near the pointer,
// a layout that fits the screen and (with KUSOCHKI_SHOTS set) how it looks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "Keys.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "Boxes.h"

namespace {

constexpr uint32_t kPanelBackdrop = 0xFF35506Eu;
constexpr int kTools[] = {PLAY_PANEL::PICTURE_VIEW, PLAY_PANEL::EXIT,      PLAY_PANEL::BORDER_VIEW,
                          PLAY_PANEL::HINT,         PLAY_PANEL::FLOATING_PICTURE, PLAY_PANEL::SORT,
                          PLAY_PANEL::MAGNIFIER};

// Where the controller puts it, drawn in the scene pass, tips in the post pass.
class PanelScene {
public:
    GameHarness h;
    std::unique_ptr<PLAY_PANEL> panel;

    explicit PanelScene(int w = 1024, int height = 768) : h(GameHarness::OPTIONS{w, height})
    {
        if (!h.ok)
            return;
        CaptureStdout quiet;
        {
            const QAL::PACK_SCOPE level(GAME::Ctx().res.C_NAME_PACK_LEVEL, C_PAS_LEVEL);
            panel = std::make_unique<PLAY_PANEL>(GAME::Ctx().res.chGAME_PLAY_PANEL);
        }
        panel->SetPos(w / 2, static_cast<int>(static_cast<float>(height) * 0.97f));
        h.game.SetClearColor(static_cast<int>(kPanelBackdrop));
        h.Show([this] { return panel->Update(0, 0.0f); }, [this] { panel->Render(0); }, [this] { panel->PostRender(); });
        h.MoveTo(w / 2, height / 3);
    }
    ~PanelScene()
    {
        CaptureStdout quiet;
        panel.reset();
    }
    BUTTONACT& B(int code) { return *panel->Button(code); }
    // The button's place before any swelling.
    JST::iPOINT Base(int code)
    {
        panel->Repos();
        return {static_cast<int>(B(code).pos.x), static_cast<int>(B(code).pos.y)};
    }
    // Pointer onto the button's middle, where it has risen to, and a press.
    void PressOn(int code)
    {
        const JST::iPOINT at = Base(code);
        h.MoveTo(at.x, at.y);
        h.MoveTo(static_cast<int>(B(code).pos.x), static_cast<int>(B(code).pos.y));
        h.Press();
    }
};

// The frame as drawn: the sprite's hot spot is its middle.
BOX Drawn(const BUTTONACT& b)
{
    const float w = static_cast<float>(b.frameSize.x) * b.scale.x * 4.0f;
    const float hh = static_cast<float>(b.frameSize.y) * b.scale.y;
    return {b.pos.x - w / 2, b.pos.y - hh / 2, b.pos.x + w / 2, b.pos.y + hh / 2};
}

// The tip's box, as the button draws it.
BOX Tip(const BUTTONACT& b)
{
    const float half = static_cast<float>(comix->GetStringLenght(b.tipText.c_str()) / 2);
    const float lh = static_cast<float>(comix->height);
    const float top = b.pos.y - b.scale.y * static_cast<float>(b.frameSize.y) / 2;
    return {b.pos.x - half - 5, top - 0.7f * lh, b.pos.x + half + 13, top + 0.9f * lh};
}

std::vector<uint32_t> Region(const GameHarness& h, const std::vector<uint32_t>& frame, const BOX& box)
{
    std::vector<uint32_t> pixels;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom) && y < h.Height(); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x)
            pixels.push_back(h.At(frame, x, y));
    return pixels;
}

} // namespace

TEST(PlayPanel, EachButtonReportsItsToolOnceOnRelease)
{
    PanelScene s;
    ASSERT_TRUE(s.h.ok);
    for (int code = PLAY_PANEL::PICTURE_VIEW; code <= PLAY_PANEL::SETTINGS; ++code) {
        SCOPED_TRACE(code);
        s.PressOn(code);
        EXPECT_EQ(s.h.lastResult, PLAY_PANEL::HELD) << "the press is the panel's";
        s.h.Frame();
        EXPECT_EQ(s.h.lastResult, PLAY_PANEL::HELD) << "and so is holding it";
        s.h.Release();
        EXPECT_EQ(s.h.lastResult, code);
        s.h.Frame();
        EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE);
    }
    // Left to right: floating picture, picture view, magnifier, border, hint,
    // sort, then settings and exit after a wider gap.
    const int order[] = {PLAY_PANEL::FLOATING_PICTURE, PLAY_PANEL::PICTURE_VIEW, PLAY_PANEL::MAGNIFIER,
                         PLAY_PANEL::BORDER_VIEW,      PLAY_PANEL::HINT,         PLAY_PANEL::SORT,
                         PLAY_PANEL::SETTINGS,         PLAY_PANEL::EXIT};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(s.Base(order[i - 1]).x, s.Base(order[i]).x) << order[i - 1] << " left of " << order[i];
    // A press away from the panel is the puzzle's; one dragged off a button
    // is no click.
    s.h.MoveTo(500, 200);
    s.h.Press();
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE);
    s.h.Release();
    s.PressOn(PLAY_PANEL::HINT);
    s.h.MoveTo(500, 200);
    s.h.Release();
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE);
}

TEST(PlayPanel, PushedToolLooksSwitchedOnAndStillClicks)
{
    PanelScene s;
    ASSERT_TRUE(s.h.ok);
    for (int code : kTools) {
        SCOPED_TRACE(code);
        BUTTONACT& b = s.B(code);
        const JST::iPOINT at = s.Base(code);
        const auto normal = s.h.Screenshot();
        s.panel->PushButton(code);
        s.h.Frame();
        EXPECT_EQ(b.GetState(), BUTTONACT::STATE_DISABLED);
        EXPECT_NE(s.h.At(s.h.Screenshot(), at.x, at.y), s.h.At(normal, at.x, at.y)) << "the switched-on frame shows";
        // Held down it keeps the mouse from the pieces like any other button.
        s.PressOn(code);
        EXPECT_EQ(s.h.lastResult, PLAY_PANEL::HELD);
        s.h.Release();
        EXPECT_EQ(s.h.lastResult, code) << "clicking it again switches the tool off";
        s.panel->DropButton(code);
        s.h.MoveTo(at.x, 100);
        EXPECT_EQ(b.GetState(), BUTTONACT::STATE_NORMAL);
        EXPECT_EQ(Region(s.h, s.h.Screenshot(), Drawn(b)), Region(s.h, normal, Drawn(b))) << "dropped, it looks as before";
    }
    // Settings has no switched-on look; numbers outside the tools do nothing.
    for (int n : {0, static_cast<int>(PLAY_PANEL::SETTINGS), 9, -3}) {
        s.panel->PushButton(n);
        s.h.Frame();
        for (int code = PLAY_PANEL::PICTURE_VIEW; code <= PLAY_PANEL::SETTINGS; ++code)
            EXPECT_TRUE(s.B(code).active) << n << " pushed " << code;
    }
}

// The controller pushes the border button again only if the view stays on.
TEST(PlayPanel, BorderButtonComesBackUpWhenClicked)
{
    PanelScene s;
    ASSERT_TRUE(s.h.ok);
    s.panel->PushButton(PLAY_PANEL::BORDER_VIEW);
    s.PressOn(PLAY_PANEL::BORDER_VIEW);
    s.h.Release();
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::BORDER_VIEW);
    EXPECT_TRUE(s.B(PLAY_PANEL::BORDER_VIEW).active);
    s.panel->PushButton(PLAY_PANEL::MAGNIFIER);
    s.PressOn(PLAY_PANEL::MAGNIFIER);
    s.h.Release();
    EXPECT_FALSE(s.B(PLAY_PANEL::MAGNIFIER).active) << "the others wait for the controller";
}

TEST(PlayPanel, EscapeIsTheExitButtonUnlessDeactivated)
{
    PanelScene s;
    ASSERT_TRUE(s.h.ok);
    s.h.MoveTo(100, 100);
    s.h.Key(VK_ESCAPE);
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::EXIT);
    s.h.Frame();
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE) << "only in the frame it went down";

    // The win sequence: nothing swells, nothing answers.
    const JST::iPOINT hint = s.Base(PLAY_PANEL::HINT);
    s.h.MoveTo(hint.x, hint.y);
    s.h.Frame();
    ASSERT_TRUE(s.B(PLAY_PANEL::HINT).tipShown);
    s.panel->Deactivate();
    EXPECT_FALSE(s.B(PLAY_PANEL::HINT).tipShown) << "no tip left hanging";
    s.h.MoveTo(100, 100);
    s.h.Key(VK_ESCAPE);
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE);
    for (int code = PLAY_PANEL::PICTURE_VIEW; code <= PLAY_PANEL::SETTINGS; ++code) {
        s.PressOn(code);
        EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE) << code;
        s.h.Release();
        EXPECT_EQ(s.h.lastResult, PLAY_PANEL::NONE) << code;
    }
    s.panel->Activate();
    s.h.Key(VK_ESCAPE);
    EXPECT_EQ(s.h.lastResult, PLAY_PANEL::EXIT);
}

TEST(PlayPanel, ButtonSwellsRisesAndShovesItsNeighboursNearThePointer)
{
    PanelScene s;
    ASSERT_TRUE(s.h.ok);
    BUTTONACT& exit = s.B(PLAY_PANEL::EXIT);
    const JST::iPOINT at = s.Base(PLAY_PANEL::EXIT);
    const float height = static_cast<float>(exit.size.y);
    // Right of the exit button, away from every other one.
    const int edge = static_cast<int>(std::ceil(0.7f * height));
    s.h.MoveTo(at.x + edge, at.y);
    EXPECT_FLOAT_EQ(exit.scale.y, 0.7f) << "0.7 heights away or more: at rest";
    EXPECT_EQ(exit.pos.y, static_cast<float>(at.y));
    s.h.MoveTo(at.x + edge - 2, at.y);
    EXPECT_GT(exit.scale.y, 0.7f);

    // Right over a middle button: full size, risen, both neighbours pushed.
    const JST::iPOINT border = s.Base(PLAY_PANEL::BORDER_VIEW);
    const JST::iPOINT mag = s.Base(PLAY_PANEL::MAGNIFIER), hint = s.Base(PLAY_PANEL::HINT);
    s.h.MoveTo(border.x, border.y);
    const BUTTONACT& b = s.B(PLAY_PANEL::BORDER_VIEW);
    EXPECT_FLOAT_EQ(b.scale.y, 1.4f);
    EXPECT_FLOAT_EQ(b.scale.x, 0.35f) << "one frame of the strip";
    EXPECT_EQ(b.pos.y, static_cast<float>(border.y - 31));
    EXPECT_EQ(s.B(PLAY_PANEL::MAGNIFIER).pos.x, static_cast<float>(mag.x - 14));
    EXPECT_EQ(s.B(PLAY_PANEL::HINT).pos.x, static_cast<float>(hint.x + 14));
    EXPECT_EQ(s.B(PLAY_PANEL::SORT).pos.x, static_cast<float>(s.Base(PLAY_PANEL::SORT).x)) << "not a neighbour";
    // Moving away undoes it all in the next frame.
    s.h.MoveTo(border.x, 100);
    EXPECT_FLOAT_EQ(b.scale.y, 0.7f);
    EXPECT_EQ(b.pos.y, static_cast<float>(border.y));
    EXPECT_EQ(s.B(PLAY_PANEL::MAGNIFIER).pos.x, static_cast<float>(mag.x));
}

// At rest no two buttons touch and every one shows whole, though the bar
// hangs below the edge; swollen under the pointer, a button and its tip stay
// on the screen too.
TEST(PlayPanel, FitsTheScreenAtRestAndSwollen)
{
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        PanelScene s(w, h);
        ASSERT_TRUE(s.h.ok);
        ASSERT_NE(comix, nullptr);
        const BOX screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
        for (int i = PLAY_PANEL::PICTURE_VIEW; i <= PLAY_PANEL::SETTINGS; ++i) {
            const BOX a = Drawn(s.B(i));
            EXPECT_TRUE(a.left >= 0 && a.right <= screen.right && a.top >= 0 && a.bottom <= screen.bottom)
                << i << " whole on the screen " << a;
            for (int j = i + 1; j <= PLAY_PANEL::SETTINGS; ++j)
                EXPECT_FALSE(a.Overlaps(Drawn(s.B(j)))) << i << " " << a << " and " << j << " " << Drawn(s.B(j));
        }
        for (int code = PLAY_PANEL::PICTURE_VIEW; code <= PLAY_PANEL::SETTINGS; ++code) {
            const JST::iPOINT at = s.Base(code);
            s.h.MoveTo(at.x, at.y);
            s.h.Frame();
            const BUTTONACT& b = s.B(code);
            ASSERT_TRUE(b.tipShown) << code;
            const BOX swollen = Drawn(b);
            EXPECT_LE(swollen.bottom, screen.bottom) << code << " swollen " << swollen;
            const BOX tip = Tip(b);
            EXPECT_TRUE(tip.left >= 0 && tip.right <= screen.right && tip.top >= 0) << code << " tip " << tip;
        }
    }
}

// A button raised under the pointer with its tip, and tools switched on.
TEST(PlayPanelLook, RaisedWithTipAndPushed)
{
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1920, 1080}}) {
        PanelScene s(w, h);
        ASSERT_TRUE(s.h.ok);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // The longest caption too.
        const JST::iPOINT sort = s.Base(PLAY_PANEL::SORT);
        s.h.MoveTo(sort.x, sort.y);
        s.h.Frame();
        s.h.Screenshot("play_panel_raised_sort_" + size);
        const JST::iPOINT at = s.Base(PLAY_PANEL::MAGNIFIER);
        s.h.MoveTo(at.x, at.y);
        s.h.Frame();
        const auto raised = s.h.Screenshot("play_panel_raised_" + size);
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(s.h.At(raised, w / 2, h / 2), kPanelBackdrop) << "the panel keeps to the bottom edge";
        s.panel->PushButton(PLAY_PANEL::HINT);
        s.panel->PushButton(PLAY_PANEL::BORDER_VIEW);
        s.h.MoveTo(w / 2, h / 3);
        const auto pushed = s.h.Screenshot("play_panel_pushed_" + size);
        EXPECT_NE(pushed, raised);
    }
}
