#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "ST/widgets/JBUTTON.h"

namespace {

class JBUTTONTest : public ::testing::Test {
protected:
    WidgetScene s{64, 48};
    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WidgetScene::Strip("button.png", 100, 40, {0xFF00FF00});
    }
};

} // namespace

TEST_F(JBUTTONTest, HitRectangleIsStrictCentredAndScaled)
{
    JBUTTON b("button.png");
    EXPECT_EQ(b.width, 100);
    EXPECT_EQ(b.height, 40);
    b.SetPos(200, 300);
    b.SetHotSpot(0, 0);  // the hit test ignores the hot spot
    struct Case {
        float scale;
        int x, y;
        bool inside;
    } cases[] = {
        {1.0f, 150, 300, false}, {1.0f, 151, 300, true},  {1.0f, 249, 300, true},  {1.0f, 250, 300, false},
        {1.0f, 200, 280, false}, {1.0f, 200, 281, true},  {1.0f, 200, 319, true},  {1.0f, 200, 320, false},
        {2.0f, 101, 300, true},  {2.0f, 100, 300, false}, {2.0f, 200, 261, true},  {0.5f, 174, 300, false},
        {0.5f, 176, 300, true},
    };
    for (const Case& c : cases) {
        b.SetSize(c.scale);
        s.MoveTo(c.x, c.y);
        EXPECT_EQ(b.IsMouseInButton(), c.inside) << "scale " << c.scale << " at " << c.x << "," << c.y;
    }
}

TEST_F(JBUTTONTest, ReportsPressesOnlyInTheUpdateTheyHappen)
{
    JBUTTON b("button.png");
    b.SetPos(200, 300);
    s.MoveTo(200, 300);
    EXPECT_EQ(s.Step(b), 0);
    s.Press();
    EXPECT_EQ(s.Step(b), 1);
    EXPECT_EQ(s.Step(b), 0) << "held";
    s.Release();
    EXPECT_EQ(s.Step(b), 0);
    s.Press();
    s.input.EventMouseDblClick();
    EXPECT_EQ(s.Step(b), 3) << "a double click wins over the press";
    s.Release();
    s.PressRight();
    EXPECT_EQ(s.Step(b), 2);
    s.MoveTo(10, 10);
    s.Press();
    EXPECT_EQ(s.Step(b), 0) << "outside";
}

TEST_F(JBUTTONTest, SizeInPixelsMovesTheHitEdges)
{
    JBUTTON b("button.png");
    b.SetPos(200, 300);
    b.SetSizePix(20, 20);
    EXPECT_FLOAT_EQ(b.quad.v[2].x, 20.0f);
    s.MoveTo(211, 300);
    EXPECT_FALSE(b.IsMouseInButton());
    s.MoveTo(209, 300);
    EXPECT_TRUE(b.IsMouseInButton());
    EXPECT_FLOAT_EQ(b.HowFarPsnt(200, 340), 2.0f);
}
