#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "ST/widgets/JBUTTONMAP4.h"

namespace {

constexpr uint32_t kFrames[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF808080};

class JBUTTONMAP4Test : public ::testing::Test {
protected:
    WidgetScene s{64, 48};
    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WidgetScene::Strip("map4.png", 20, 16, {kFrames[0], kFrames[1], kFrames[2], kFrames[3]});
    }
    static float ShownFrame(const JBUTTONMAP4& b) { return b.quad.v[0].u / 0.25f; }
};

} // namespace

TEST_F(JBUTTONMAP4Test, StartsWithFrameZeroAtOneFrameSize)
{
    JBUTTONMAP4 b("map4.png");
    EXPECT_EQ(b.frameSize.x, 20);
    EXPECT_EQ(b.frameSize.y, 16);
    EXPECT_EQ(b.GetW(), 20);
    EXPECT_EQ(b.GetState(), 1);
    EXPECT_FLOAT_EQ(ShownFrame(b), 0.0f);
    b.SetState(2);
    EXPECT_FLOAT_EQ(b.quad.v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(b.quad.v[2].u, 0.75f);
    b.SetSize(2.0f);
    EXPECT_FLOAT_EQ(b.scale.x, 0.5f);
    EXPECT_FLOAT_EQ(b.scale.y, 2.0f);

    // Drawn: one frame, at its own size, centred on the position.
    b.SetSize(1.0f);
    b.SetPos(32, 24);
    const auto frame = s.g.Frame(0xFF000000, [&] { b.Render(0); });
    EXPECT_EQ(s.g.At(frame, 32, 24), kFrames[2]);
    EXPECT_EQ(s.g.At(frame, 23, 17), kFrames[2]);
    EXPECT_EQ(s.g.At(frame, 21, 24), 0xFF000000u);
    EXPECT_EQ(s.g.At(frame, 42, 24), 0xFF000000u);
}

TEST_F(JBUTTONMAP4Test, ClickCompletesOnReleaseAndTheFrameFollowsNextUpdate)
{
    JBUTTONMAP4 b("map4.png");
    b.SetPos(32, 24);
    s.MoveTo(32, 24);
    EXPECT_EQ(s.Step(b), 0);
    EXPECT_EQ(b.GetState(), 1);
    EXPECT_FLOAT_EQ(ShownFrame(b), 1.0f);
    s.Press();
    EXPECT_EQ(s.Step(b), 0);
    EXPECT_EQ(b.GetState(), 2);
    EXPECT_EQ(s.Step(b), 0) << "held";
    EXPECT_EQ(b.GetState(), 2);
    s.Release();
    EXPECT_EQ(s.Step(b), 1);
    EXPECT_EQ(b.GetState(), 0);
    EXPECT_FLOAT_EQ(ShownFrame(b), 2.0f) << "the pressed look stays for the click's update";
    EXPECT_EQ(s.Step(b), 0);
    EXPECT_FLOAT_EQ(ShownFrame(b), 1.0f);
}

TEST_F(JBUTTONMAP4Test, LeavingWhilePressedCancelsTheClick)
{
    JBUTTONMAP4 b("map4.png");
    b.SetPos(32, 24);
    s.MoveTo(32, 24);
    s.Press();
    s.Step(b);
    s.MoveTo(5, 5);
    EXPECT_EQ(s.Step(b), 0);
    EXPECT_EQ(b.GetState(), 0);
    s.MoveTo(32, 24);
    EXPECT_EQ(s.Step(b), 0);
    EXPECT_EQ(b.GetState(), 1) << "back over it, still holding: not pressed any more";
    s.Release();
    EXPECT_EQ(s.Step(b), 0);

    // Released outside.
    s.Press();
    s.Step(b);
    s.MoveTo(5, 5);
    s.Release();
    EXPECT_EQ(s.Step(b), 0);
    s.MoveTo(32, 24);
    EXPECT_EQ(s.Step(b), 0);
}

TEST_F(JBUTTONMAP4Test, DeactivatedButtonLooksDisabledAndStillClicks)
{
    JBUTTONMAP4 b("map4.png");
    b.SetPos(32, 24);
    b.Activate(false);
    EXPECT_FLOAT_EQ(ShownFrame(b), 3.0f);
    s.MoveTo(32, 24);
    s.Press();
    s.Step(b);
    EXPECT_EQ(b.GetState(), 3);
    EXPECT_FLOAT_EQ(ShownFrame(b), 3.0f);
    s.Release();
    EXPECT_EQ(s.Step(b), 1);
    b.Activate(true);
    EXPECT_EQ(b.GetState(), 0);
    EXPECT_FLOAT_EQ(ShownFrame(b), 0.0f);
}
