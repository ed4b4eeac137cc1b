#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "TextFile.h"
#include "WavFile.h"
#include "CaptureStdout.h"
#include "WidgetScene.h"
#include "ST/sound/ST_SS.h"
#include "ST/widgets/BUTTONACT.h"

namespace {

int clicks = 0;
void CountClick() { ++clicks; }
void CountClickWith(void* value) { clicks += *static_cast<int*>(value); }

class BUTTONACTTest : public ::testing::Test {
protected:
    WidgetScene s{64, 48};
    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WidgetScene::Strip("act.png", 20, 16, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF808080});
        s.g.game.timer.delta = 0.02f;
        clicks = 0;
    }
};

} // namespace

TEST_F(BUTTONACTTest, ClickCallsTheFunctionsOnRelease)
{
    BUTTONACT b("act.png", &CountClick);
    int three = 3;
    BUTTONACT withValue("act.png", &CountClickWith, &three);
    EXPECT_EQ(b.GetState(), 0);
    b.SetPos(32, 24);
    withValue.SetPos(32, 24);
    // Both buttons in each frame, each answer kept.
    int answers[2] = {};
    s.h.Show([&] {
        answers[0] = withValue.Update(0, 0.0f);
        return answers[1] = b.Update(0, 0.0f);
    });
    s.MoveTo(32, 24);
    s.Press();
    s.h.Frame();
    EXPECT_EQ(clicks, 0);
    s.Release();
    s.h.Frame();
    EXPECT_EQ(answers[0], 1);
    EXPECT_EQ(answers[1], 1);
    EXPECT_EQ(clicks, 4);
}

TEST_F(BUTTONACTTest, TipShowsFromTheSecondUpdateOverAndHidesOnLeaveOrPress)
{
    CaptureStdout quiet;
    WritePng("page.png", 8, 8, 0xFFFFFFFFu);
    WriteTextFile("tip.fnt", "<font><info size=\"10\"/><common/><pages><page file=\"page.png\"/></pages>"
                             "<chars count=\"1\"><char id=\"65\" x=\"0\" y=\"0\" width=\"6\" height=\"8\"/></chars></font>");
    QAL::JFONT font("tip.fnt", 0);
    BUTTONACT b("act.png", nullptr);
    b.SetPos(32, 24);
    b.tipText = "AAAA";
    s.MoveTo(32, 24);
    s.Step(b);
    EXPECT_FALSE(b.tipShown) << "no tip without a font";
    b.tipFont = &font;
    s.MoveTo(5, 5);
    s.Step(b);
    s.MoveTo(32, 24);
    s.Step(b);
    EXPECT_FALSE(b.tipShown) << "first update over the button";
    s.Step(b);
    EXPECT_TRUE(b.tipShown);

    // Drawn over a dark box with a golden border reaching 5 px left of the text.
    const auto frame = s.g.Frame(0xFFFFFFFF, [&] { b.RenderTip(); });
    const int half = font.GetStringLenght("AAAA") / 2;  // 22 / 2
    EXPECT_EQ(s.g.At(frame, 32 - half - 5, 16), 0xFFFFCC00u) << "left border";
    const uint32_t inside = s.g.At(frame, 32 + half + 10, 16);
    EXPECT_LT(inside & 0xFF, 0xA0u) << "translucent black fill over white";

    // Each update judges the state the previous one left: the tip goes one
    // update after the press, or after the pointer left.
    s.Press();
    s.Step(b);
    s.Step(b);
    EXPECT_FALSE(b.tipShown) << "pressed";
    s.Release();
    s.Step(b);
    s.Step(b);
    s.Step(b);
    EXPECT_TRUE(b.tipShown);
    s.MoveTo(5, 5);
    s.Step(b);
    s.Step(b);
    EXPECT_FALSE(b.tipShown);
}

TEST_F(BUTTONACTTest, OverSoundPlaysOncePerEntry)
{
    QAL::ST_SS mixer;
    ASSERT_TRUE(mixer.enabled);
    const std::string wav = SilentWav(22050 * 5);
    QAL::ST_A* over = mixer.GetSound(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(over, nullptr);
    over->setMultistriam(true);
    BUTTONACT b("act.png", nullptr);
    b.SetOver(over);
    b.SetPos(32, 24);
    auto playing = [] { return Mix_Playing(-1); };
    s.MoveTo(5, 5);
    s.Step(b);
    EXPECT_EQ(playing(), 0);
    s.MoveTo(32, 24);
    s.Step(b);
    s.Step(b);
    s.MoveTo(33, 25);
    s.Step(b);
    EXPECT_EQ(playing(), 1) << "once while the pointer stays";
    s.MoveTo(5, 5);
    s.Step(b);
    s.MoveTo(32, 24);
    s.Step(b);
    EXPECT_EQ(playing(), 2) << "again after leaving and returning";
    s.Press();
    s.Step(b);
    s.Release();
    s.Step(b);
    s.Step(b);
    EXPECT_EQ(playing(), 3) << "and after a press, which leaves the over state";
    Mix_HaltChannel(-1);
    delete over;
}
