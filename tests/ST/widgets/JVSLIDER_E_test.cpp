#include <gtest/gtest.h>

#include <cmath>

#include "CaptureStdout.h"
#include "WidgetScene.h"
#include "ST/widgets/JVSLIDER_E.h"
#include "Argb.h"
#include "SliderArt.h"

namespace {


// A 64 x 16 strip (W = 64, H = 16), turned; 16-pixel arrow buttons.
class JVSLIDERTest : public ::testing::Test {
protected:
    WidgetScene s{160, 160};
    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WidgetScene::Strip("slider.png", 16, 16, {kStart, kTrack, kEnd, kKnob});
        WidgetScene::Strip("up.png", 16, 16, {0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444});
        WidgetScene::Strip("down.png", 16, 16, {0xFF555555, 0xFF666666, 0xFF777777, 0xFF888888});
    }
    // x0 = 80, y0 = 20, L = 100: the knob range is 28..112.
    std::unique_ptr<JVSLIDER_E> Make(int min, int max)
    {
        auto slider = std::make_unique<JVSLIDER_E>("slider.png", "up.png", "down.png");
        slider->SetTotalSize(100.0f);
        slider->SetPos(80.0f, 20.0f);
        slider->SetMaxMin(min, max);
        return slider;
    }
};

} // namespace

TEST_F(JVSLIDERTest, SetValueTakesAValueAndKeepsTheKnobInItsRange)
{
    auto slider = Make(0, 4);
    slider->SetValue(2);
    EXPECT_EQ(slider->GetValue(), 2);
    EXPECT_FLOAT_EQ(slider->percent, 50.0f);
    EXPECT_FLOAT_EQ(slider->knobY, 28.0f + 42.0f);
    slider->SetValue(0);
    EXPECT_FLOAT_EQ(slider->knobY, 28.0f) << "the first reachable position";
    slider->SetValue(4);
    EXPECT_FLOAT_EQ(slider->knobY, 112.0f);
    EXPECT_FLOAT_EQ(slider->knobX, 80.0f);

    auto empty = Make(0, 0);
    empty->SetValue(0);
    EXPECT_FALSE(std::isnan(empty->knobY)) << "an empty range divides by nothing";
    EXPECT_FLOAT_EQ(empty->knobY, 28.0f);
}

TEST_F(JVSLIDERTest, DragAlongYAndStepWithTheButtons)
{
    CaptureStdout traced;
    auto slider = Make(0, 4);
    s.MoveTo(80, 30);
    s.Press();
    s.Step(*slider);
    s.MoveTo(140, 70);  // off to the side: the drag holds
    EXPECT_EQ(s.Step(*slider), 1);
    EXPECT_FLOAT_EQ(slider->knobY, 70.0f);
    EXPECT_EQ(slider->GetValue(), 2);
    EXPECT_EQ(slider->decrease->GetState(), 0);
    s.Release();
    s.Step(*slider);

    // The down button a quarter of its frame below the end: value 2 -> 3.
    EXPECT_EQ(slider->increase->pos.y, 124.0f);
    s.MoveTo(80, 124);
    s.Press();
    s.Step(*slider);
    s.Release();
    EXPECT_EQ(s.Step(*slider), 1);
    EXPECT_EQ(slider->GetValue(), 3);
    EXPECT_FLOAT_EQ(slider->knobY, 28.0f + 0.75f * 84.0f);
    EXPECT_NE(traced.Take().find("++b v=50 rv=2\n++a v=50 rv=3\n"), std::string::npos);
}

TEST_F(JVSLIDERTest, DrawnTurnedAQuarterClockwise)
{
    QAL::JVSLIDER bare("slider.png");
    bare.SetTotalSize(100.0f);
    bare.SetPos(80.0f, 20.0f);
    bare.SetMaxMin(0, 4);
    bare.SetValue(2);  // knob at y 70
    auto f = s.g.Frame(kBlack, [&] { bare.Render(0); });
    EXPECT_EQ(s.g.At(f, 80, 15), kStart);
    EXPECT_EQ(s.g.At(f, 80, 40), kTrack);
    EXPECT_EQ(s.g.At(f, 80, 115), kEnd);
    EXPECT_EQ(s.g.At(f, 80, 70), kKnob);
    EXPECT_EQ(s.g.At(f, 74, 70), kKnob);
    EXPECT_EQ(s.g.At(f, 89, 70), kBlack) << "H wide";

    auto slider = Make(0, 4);
    f = s.g.Frame(kBlack, [&] { EXPECT_EQ(slider->Render(0), 1); });
    EXPECT_EQ(s.g.At(f, 80, 18), 0xFF111111u) << "the up button";
    EXPECT_EQ(s.g.At(f, 80, 124), 0xFF555555u) << "the down button";
}

TEST_F(JVSLIDERTest, EmptyRangeShowsNothingAndItsButtonsChangeNothing)
{
    auto slider = Make(0, 0);
    slider->SetValue(0);
    const auto f = s.g.Frame(kBlack, [&] { slider->Render(0); });
    for (int y = 0; y < 160; y += 4)
        ASSERT_EQ(s.g.At(f, 80, y), kBlack) << y;
    CaptureStdout quiet;
    for (int y : {18, 124}) {
        s.MoveTo(80, y);
        s.Press();
        s.Step(*slider);
        s.Release();
        EXPECT_EQ(s.Step(*slider), 0) << y;
        EXPECT_EQ(slider->GetValue(), 0);
    }
}
