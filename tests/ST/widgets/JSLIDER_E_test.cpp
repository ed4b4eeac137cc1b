#include <gtest/gtest.h>

#include "CaptureStdout.h"
#include "WidgetScene.h"
#include "ST/widgets/JSLIDER_E.h"
#include "Argb.h"
#include "SliderArt.h"

using QAL::JSLIDER;
using QAL::JSLIDER_E;

namespace {


// A 64 x 16 strip (W = 64, H = 16) and 16-pixel arrow buttons.
class JSLIDERTest : public ::testing::Test {
protected:
    WidgetScene s{480, 120};
    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WidgetScene::Strip("slider.png", 16, 16, {kStart, kTrack, kEnd, kKnob});
        WidgetScene::Strip("minus.png", 16, 16, {0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444});
        WidgetScene::Strip("plus.png", 16, 16, {0xFF555555, 0xFF666666, 0xFF777777, 0xFF888888});
    }
    // x0 = 100, y0 = 50, L = 300: the knob range is 108..392.
    std::unique_ptr<JSLIDER_E> Make(int min, int max)
    {
        CaptureStdout quiet;
        auto slider = std::make_unique<JSLIDER_E>("slider.png", "minus.png", "plus.png");
        slider->SetTotalSize(300.0f);
        slider->SetPos(100.0f, 50.0f);
        slider->SetMin(min);
        slider->SetMax(max);
        return slider;
    }
    void Click(JSLIDER_E& slider, int x, int y, int* result)
    {
        s.MoveTo(x, y);
        s.Press();
        s.Step(slider);
        s.Release();
        *result = s.Step(slider);
    }
};

} // namespace

TEST_F(JSLIDERTest, DraggingKeepsTheKnobInItsRange)
{
    auto slider = Make(0, 10);
    EXPECT_FLOAT_EQ(slider->stripW, 64.0f);
    EXPECT_FLOAT_EQ(slider->grabRadius, 8.0f);
    EXPECT_FLOAT_EQ(slider->knobX, 108.0f);
    s.MoveTo(110, 52);
    s.Press();
    s.Step(*slider);
    ASSERT_TRUE(slider->dragging);
    struct Case {
        int pointerX;
        float knob, percent;
    } cases[] = {{50, 108, 0}, {392, 392, 100}, {250, 250, 50}, {600, 392, 100}, {179, 179, 25}};
    for (const Case& c : cases) {
        s.MoveTo(c.pointerX, 110);  // far off the track: the drag holds
        const float before = slider->percent;
        EXPECT_EQ(s.Step(*slider), before != c.percent ? 1 : 0) << c.pointerX;
        EXPECT_FLOAT_EQ(slider->knobX, c.knob) << c.pointerX;
        EXPECT_FLOAT_EQ(slider->percent, c.percent) << c.pointerX;
        EXPECT_FLOAT_EQ(slider->GetValue(), c.percent / 10.0f) << c.pointerX;
        EXPECT_FLOAT_EQ(slider->knobY, 50.0f);
    }
    s.Release();
    s.Step(*slider);
    EXPECT_FALSE(slider->dragging);
    s.MoveTo(300, 50);
    EXPECT_EQ(s.Step(*slider), 0);
    EXPECT_FLOAT_EQ(slider->knobX, 179.0f) << "released: the knob stays";
}

TEST_F(JSLIDERTest, SetValueTakesAPercent)
{
    auto slider = Make(0, 10);
    slider->SetValue(50);
    EXPECT_FLOAT_EQ(slider->GetValue(), 5.0f);
    EXPECT_FLOAT_EQ(slider->knobX, 100.0f + 8.0f + (300.0f - 16.0f) / 2.0f);
    slider->SetPos(20.0f, 30.0f);
    EXPECT_FLOAT_EQ(slider->knobX, 20.0f + 8.0f + 142.0f) << "the knob keeps its percent";
    EXPECT_FLOAT_EQ(slider->knobY, 30.0f);
}

TEST_F(JSLIDERTest, ArrowButtonsStepByOneWithinTheRange)
{
    auto slider = Make(0, 10);
    EXPECT_EQ(slider->decrease->pos.x, 98.0f) << "an eighth of its frame before the start";
    EXPECT_EQ(slider->increase->pos.x, 404.0f) << "a quarter of its frame after the end";
    int r = -1;
    Click(*slider, 98, 50, &r);
    EXPECT_EQ(r, 0) << "at the minimum";
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->knobX, 108.0f);

    slider->value = 7.6f;
    Click(*slider, 98, 50, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FLOAT_EQ(slider->GetValue(), 6.6f);
    EXPECT_FLOAT_EQ(slider->percent, 66.0f);
    EXPECT_FLOAT_EQ(slider->knobX, 108.0f + 0.66f * 284.0f);

    slider->value = 0.5f;
    Click(*slider, 98, 50, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f) << "never below the minimum";

    slider->value = 9.5f;
    Click(*slider, 404, 50, &r);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f) << "never above the maximum";
    Click(*slider, 404, 50, &r);
    EXPECT_EQ(r, 0);
    EXPECT_FLOAT_EQ(slider->knobX, 392.0f);
}

TEST_F(JSLIDERTest, BaseSliderStepsOnItsCapsAndLogsTheSteps)
{
    CaptureStdout traced;
    {
        JSLIDER slider("slider.png");
        slider.SetTotalSize(300.0f);
        slider.SetPos(100.0f, 50.0f);
        slider.SetMin(0);
        slider.SetMax(10);
        slider.SetValue(30);
        s.MoveTo(100, 57);  // within H/2 of the start cap's centre
        s.Press();
        EXPECT_EQ(s.Step(slider), 1);
        EXPECT_FLOAT_EQ(slider.GetValue(), 2.0f);
        s.Release();
        s.Step(slider);
        s.MoveTo(400, 50);
        s.Press();
        EXPECT_EQ(s.Step(slider), 1);
        EXPECT_FLOAT_EQ(slider.GetValue(), 3.0f);
    }
    const std::string log = traced.Take();
    EXPECT_NE(log.find("sliderX = 108\n"), std::string::npos) << log;
    EXPECT_NE(log.find("--b v=30 rv=3\n--a v=30 rv=2\n"), std::string::npos) << log;
    EXPECT_NE(log.find("++b v=20 rv=2\n++a v=20 rv=3\n"), std::string::npos) << log;
    EXPECT_NE(log.find("jslider delete\n"), std::string::npos) << log;
}

TEST_F(JSLIDERTest, DrawsCapsTrackKnobAndTheButtonsOverTheCaps)
{
    JSLIDER bare("slider.png");
    bare.SetTotalSize(100.0f);
    bare.SetPos(30.0f, 60.0f);
    bare.SetValue(50);  // knob at 80
    auto f = s.g.Frame(kBlack, [&] { bare.Render(0); });
    EXPECT_EQ(s.g.At(f, 25, 60), kStart);
    EXPECT_EQ(s.g.At(f, 45, 60), kTrack);
    EXPECT_EQ(s.g.At(f, 115, 60), kTrack);
    EXPECT_EQ(s.g.At(f, 135, 60), kEnd);
    EXPECT_EQ(s.g.At(f, 80, 60), kKnob);
    EXPECT_EQ(s.g.At(f, 80, 66), kKnob);
    EXPECT_EQ(s.g.At(f, 80, 69), kBlack) << "H high";

    auto slider = Make(0, 10);
    slider->SetTotalSize(100.0f);
    slider->SetPos(30.0f, 60.0f);
    f = s.g.Frame(kBlack, [&] { EXPECT_EQ(slider->Render(0), 1); });
    EXPECT_EQ(s.g.At(f, 28, 60), 0xFF111111u) << "the decrease button at its frame 0";
    EXPECT_EQ(s.g.At(f, 134, 60), 0xFF555555u) << "the increase button";
}
