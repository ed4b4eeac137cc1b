// The puzzle set-up panel from the baked data, run by the game's frame:
// its start values and limits, its answers, one change a frame, a layout in
// which nothing overlaps at any screen size, and (with KUSOCHKI_SHOTS set)
// how it looks.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "ClickSound.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "Keys.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "Boxes.h"

namespace {

constexpr uint32_t kBackdrop = 0xFF35506Eu;

// The panel over a plain background; the values it shows are set by the test.
class SetupScene {
public:
    GameHarness h;
    std::unique_ptr<PUZZLE_IMG_HCANGE_SCREEN> screen;
    int distortion = 0;
    int count = 12;

    SetupScene(int w = 1024, int height = 768) : h(GameHarness::OPTIONS{w, height})
    {
        if (!h.ok)
            return;
        CaptureStdout quiet;
        screen = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
        h.game.SetClearColor(static_cast<int>(kBackdrop));
        h.Show([this] { return screen->Update(); }, {}, [this] { screen->Render(distortion, count); });
        h.Frame();
    }
    ~SetupScene()
    {
        CaptureStdout quiet;
        screen.reset();
    }
    void Click(const JSPRITE& at) { h.Click(static_cast<int>(at.pos.x), static_cast<int>(at.pos.y)); }
};

BOX Around(const JST::fPOINT& at, float w, float h) { return {at.x - w / 2, at.y - h / 2, at.x + w / 2, at.y + h / 2}; }

BOX ButtonBox(const JBUTTONMAP4& b)
{
    return Around(b.pos, static_cast<float>(b.frameSize.x), static_cast<float>(b.frameSize.y));
}

// From the decrease button's left edge to the increase button's right edge.
BOX SliderBox(const QAL::JSLIDER_E& s)
{
    const BOX minus = ButtonBox(*s.decrease), plus = ButtonBox(*s.increase);
    return {minus.left, std::min(minus.top, s.startY - s.stripH / 2), plus.right,
            std::max(minus.bottom, s.startY + s.stripH / 2)};
}

BOX TextBox(const char* format, int value, const JST::fPOINT& topLeft)
{
    char text[200];
    std::snprintf(text, sizeof text, format, value);
    const float w = static_cast<float>(comix->GetStringLenght(text));
    return {topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + static_cast<float>(comix->height)};
}

} // namespace

TEST(PuzzleSetupScreen, StartsAtThreePiecesNoDistortionNoRotationAlongTheBottom)
{
    SetupScene s;
    ASSERT_TRUE(s.h.ok);
    PUZZLE_IMG_HCANGE_SCREEN& screen = *s.screen;
    EXPECT_EQ(screen.GetCount(), 3);
    EXPECT_EQ(screen.GetDistort(), 0);
    EXPECT_FALSE(screen.GetRotAccept());
    EXPECT_EQ(screen.GetWidth(), static_cast<int>(screen.panel->size.y * 0.333f));
    EXPECT_EQ(screen.panel->pos.y + static_cast<float>(screen.GetWidth() / 2), 768.0f) << "flush with the bottom";
    EXPECT_EQ(screen.panel->pos.x, 512.0f);
}

TEST(PuzzleSetupScreen, CountStaysBetweenThreeAndFifteen)
{
    SetupScene s;
    ASSERT_TRUE(s.h.ok);
    PUZZLE_IMG_HCANGE_SCREEN& screen = *s.screen;
    s.Click(*screen.countSlider->decrease);
    EXPECT_EQ(s.h.lastResult, 0) << "already at the least";
    EXPECT_EQ(screen.GetCount(), 3);
    for (int expected = 4; expected <= 15; ++expected) {
        s.Click(*screen.countSlider->increase);
        EXPECT_EQ(s.h.lastResult, -2);
        EXPECT_EQ(screen.GetCount(), expected);
    }
    s.Click(*screen.countSlider->increase);
    EXPECT_EQ(s.h.lastResult, 0) << "already at the most";
    EXPECT_EQ(screen.GetCount(), 15);
    // Dragging the knob past either end keeps the count in range too.
    const QAL::JSLIDER_E& slider = *screen.countSlider;
    s.h.Drag(static_cast<int>(slider.knobX), static_cast<int>(slider.knobY), 0, static_cast<int>(slider.knobY));
    EXPECT_EQ(screen.GetCount(), 3);
}

TEST(PuzzleSetupScreen, EnterAcceptsAndEscapeCancelsLikeTheButtons)
{
    SetupScene s;
    ASSERT_TRUE(s.h.ok);
    ClickSound click;
    ASSERT_TRUE(click.Loaded());
    PUZZLE_IMG_HCANGE_SCREEN& screen = *s.screen;
    struct Case {
        const char* what;
        std::function<void()> act;
        int answer;
        bool sound;
    } cases[] = {
        {"OK", [&] { s.Click(*screen.okButton); }, 1, false},
        {"Enter", [&] { s.h.Key(VK_RETURN); }, 1, false},
        {"Cancel", [&] { s.Click(*screen.cancelButton); }, -1, true},
        {"Escape", [&] { s.h.Key(VK_ESCAPE); }, -1, true},
    };
    for (const Case& c : cases) {
        s.h.MoveTo(10, 10);
        click.Forget();
        c.act();
        EXPECT_EQ(s.h.lastResult, c.answer) << c.what;
        EXPECT_EQ(click.Played(), c.sound) << c.what;
        s.h.Frame();
        EXPECT_EQ(s.h.lastResult, 0) << c.what << " answers once";
    }
}

TEST(PuzzleSetupScreen, OneChangeAFrame)
{
    SetupScene s;
    ASSERT_TRUE(s.h.ok);
    PUZZLE_IMG_HCANGE_SCREEN& screen = *s.screen;
    // The check box laid over the distortion knob: one press reaches both.
    const QAL::JSLIDER_E& distort = *screen.distortSlider;
    screen.rotateBox->SetPos(static_cast<int>(distort.knobX), static_cast<int>(distort.knobY));
    const int x = static_cast<int>(distort.knobX) + 6, y = static_cast<int>(distort.knobY);
    s.h.MoveTo(x, y);
    s.h.Press();
    EXPECT_EQ(s.h.lastResult, -2);
    EXPECT_GT(screen.GetDistort(), 0) << "the slider took the press";
    EXPECT_FALSE(screen.GetRotAccept()) << "the box waits for a later frame";
    s.h.Release();
    // The knob already lies under the pointer: the next press is the box's.
    s.h.Press();
    EXPECT_EQ(s.h.lastResult, -2);
    EXPECT_TRUE(screen.GetRotAccept());
    s.h.Release();
}

// The panel is as large at every size, so the screens differ only in where
// it stands; every widget and caption keeps to its own place inside it.
TEST(PuzzleSetupScreen, NothingOverlapsAtAnyScreenSize)
{
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1280, 1024}, {1440, 900}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SetupScene s(w, h);
        ASSERT_TRUE(s.h.ok);
        ASSERT_NE(comix, nullptr);
        const PUZZLE_IMG_HCANGE_SCREEN& screen = *s.screen;
        const float pw = static_cast<float>(screen.panel->size.x), ph = static_cast<float>(screen.GetWidth());
        const BOX panel{(static_cast<float>(w) - pw) / 2, static_cast<float>(h) - ph, (static_cast<float>(w) + pw) / 2,
                        static_cast<float>(h)};
        const JSPRITE& label = *screen.rotationLabel;
        const BOX labelBox{label.pos.x - static_cast<float>(label.size.x), label.pos.y - static_cast<float>(label.size.y),
                           label.pos.x, label.pos.y};
        const JST::fPOINT rotationAt = screen.RotationCaptionAt();
        const BOX rotationCaption = TextBox("%s: Нет", 0, {rotationAt.x, rotationAt.y - static_cast<float>(comix->height) / 2});
        EXPECT_TRUE(rotationCaption.Inside(labelBox)) << rotationCaption << " on the label " << labelBox;
        const float boxHalf = static_cast<float>(screen.rotateBox->size.y) / 2;
        const std::vector<std::pair<const char*, BOX>> parts = {
            {"count slider", SliderBox(*screen.countSlider)},
            {"distortion slider", SliderBox(*screen.distortSlider)},
            {"count caption",
             TextBox(GAME::Ctx().text.chTEXT_IMG_CHANGE_SCREEN_COUNT, 999, screen.SliderCaptionAt(*screen.countSlider))},
            {"distortion caption",
             TextBox(GAME::Ctx().text.chTEXT_IMG_CHANGE_SCREEN_DISTORT, 100, screen.SliderCaptionAt(*screen.distortSlider))},
            {"rotation label", labelBox},
            {"rotation box", Around(screen.rotateBox->pos, boxHalf * 2, boxHalf * 2)},
            {"OK", ButtonBox(*screen.okButton)},
            {"Cancel", ButtonBox(*screen.cancelButton)},
        };
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i].second.Inside(panel)) << parts[i].first << " " << parts[i].second;
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second))
                    << parts[i].first << " " << parts[i].second << " and " << parts[j].first << " "
                    << parts[j].second;
        }
    }
}

// The fewest and the most pieces, rotation on, at three screen sizes.
TEST(PuzzleSetupLook, SmallestAndLargestCount)
{
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1024, 768}, {1280, 1024}, {1920, 1080}}) {
        SetupScene s(w, h);
        ASSERT_TRUE(s.h.ok);
        PUZZLE_IMG_HCANGE_SCREEN& screen = *s.screen;
        screen.rotateBox->checked = 1;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const auto fewest = s.h.Screenshot("setup_fewest_" + size);
        screen.countSlider->SetValue(100);
        screen.distortSlider->SetValue(100);
        s.count = 405;
        s.distortion = 100;
        s.h.Changed();
        s.h.Frame();
        const auto most = s.h.Screenshot("setup_most_" + size);
        ASSERT_FALSE(most.empty());
        EXPECT_EQ(s.h.At(most, w / 2, h / 2), kBackdrop) << "the panel keeps to the bottom strip";
        EXPECT_NE(s.h.At(most, w / 2, h - screen.GetWidth() / 2), kBackdrop);
        EXPECT_NE(fewest, most);
    }
}
// 1024 x 768 chosen full screen on a 1280 x 1024 display: the screen is
// scaled into the middle with bars above and below. The offscreen driver
// has no such display, so a window of its size stands in for it.
TEST(PuzzleSetupLook, LetterboxedOnA1280x1024Display)
{
    SetupScene s(1280, 1024);
    ASSERT_TRUE(s.h.ok);
    s.h.game.middle = {512, 384};
    s.h.game.gfx.SetAdaptScreen(1024, 768);
    s.screen->Reset();
    s.screen->rotateBox->checked = 1;
    s.screen->countSlider->SetValue(100);
    s.count = 405;
    const auto frame = s.h.Screenshot("setup_most_1024x768_on_1280x1024");
    ASSERT_EQ(frame.size(), 1280u * 1024u);
    EXPECT_EQ(frame[10 * 1280 + 640] & 0xFFFFFF, 0u) << "the bar above";
    EXPECT_NE(frame[980 * 1280 + 640], kBackdrop) << "the panel above the bar below";
    EXPECT_EQ(frame[1020 * 1280 + 640] & 0xFFFFFF, 0u) << "the bar below";
}
