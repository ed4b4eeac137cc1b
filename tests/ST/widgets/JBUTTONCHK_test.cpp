#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "ST/widgets/JBUTTONCHK.h"

namespace {

constexpr uint32_t kEmpty = 0xFF0000FF;
constexpr uint32_t kTick = 0xFFFF0000;

class JBUTTONCHKTest : public ::testing::Test {
protected:
    WidgetScene s{128, 96};
    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WidgetScene::Strip("check.png", 40, 40, {kEmpty, kTick});
    }
};

} // namespace

TEST_F(JBUTTONCHKTest, TogglesOnAPressWithinHalfTheImageHeight)
{
    JBUTTONCHK box("check.png");
    EXPECT_EQ(box.radius, 20);
    box.SetPos(60, 50);
    s.MoveTo(60, 69);  // 19 away
    s.Press();
    EXPECT_EQ(s.Step(box), 1);
    EXPECT_EQ(box.GetState(), 1);
    EXPECT_EQ(s.Step(box), 0) << "holding does not toggle again";
    s.Release();
    s.Step(box);
    s.MoveTo(60, 70);  // 20 away: outside
    s.Press();
    EXPECT_EQ(s.Step(box), 0);
    EXPECT_EQ(box.GetState(), 1);
    s.Release();
    s.Step(box);
    s.MoveTo(74, 64);  // 19.8 away
    s.Press();
    EXPECT_EQ(s.Step(box), 1);
    EXPECT_EQ(box.GetState(), 0);
}

TEST_F(JBUTTONCHKTest, DrawsOneFrameTheCheckedOneOverTheEmptyOne)
{
    JBUTTONCHK box("check.png");
    box.SetPos(64, 48);
    auto centre = [&] {
        const auto f = s.g.Frame(0xFF000000, [&] { box.Render(0); });
        EXPECT_EQ(s.g.At(f, 43, 48), 0xFF000000u) << "one frame wide";
        EXPECT_EQ(s.g.At(f, 84, 48), 0xFF000000u) << "one frame wide";
        return s.g.At(f, 64, 48);
    };
    EXPECT_EQ(centre(), kEmpty);
    box.checked = 1;
    EXPECT_EQ(centre(), kTick);
    box.drawBoth = false;
    EXPECT_EQ(centre(), kTick);
}
