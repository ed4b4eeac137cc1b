#include <gtest/gtest.h>

#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "ST/gfx/JANIMATION.h"

using QAL::JANIMATION;

namespace {

// The frame's texel rectangle: left, top, right, bottom.
void ExpectFrameRect(const JANIMATION& a, float l, float t, float r, float b)
{
    EXPECT_FLOAT_EQ(a.quad.v[0].u, l);
    EXPECT_FLOAT_EQ(a.quad.v[0].v, t);
    EXPECT_FLOAT_EQ(a.quad.v[1].u, l);
    EXPECT_FLOAT_EQ(a.quad.v[1].v, b);
    EXPECT_FLOAT_EQ(a.quad.v[2].u, r);
    EXPECT_FLOAT_EQ(a.quad.v[2].v, b);
    EXPECT_FLOAT_EQ(a.quad.v[3].u, r);
    EXPECT_FLOAT_EQ(a.quad.v[3].v, t);
}

class JANIMATIONTest : public ::testing::Test {
protected:
    GameGfx g;
    TempDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(g.ok);
        ASSERT_TRUE(WritePng("sheet.png", 30, 20, 0xFFFFFFFF));  // 3 columns x 2 rows of 10 x 10
    }
};

} // namespace

TEST_F(JANIMATIONTest, CutsTheSheetIntoFramesRowByRow)
{
    JANIMATION a("sheet.png", 2, 3, 6, 10.0f);
    EXPECT_EQ(a.sheetWidth, 30);
    EXPECT_EQ(a.sheetHeight, 20);
    EXPECT_FLOAT_EQ(a.quad.v[2].x, 10.0f);
    EXPECT_FLOAT_EQ(a.quad.v[2].y, 10.0f);
    EXPECT_EQ(a.hotSpot, JST::iPOINT(5, 5));
    EXPECT_TRUE(a.playing);
    EXPECT_EQ(a.frame, 1);
    ExpectFrameRect(a, 0, 0, 1.0f / 3, 0.5f);

    a.SetFrame(4);
    EXPECT_EQ(a.frame, 4);
    ExpectFrameRect(a, 0, 0.5f, 1.0f / 3, 1);
    a.SetFrame(6);
    EXPECT_EQ(a.frame, 6);
    ExpectFrameRect(a, 2.0f / 3, 0.5f, 1, 1);
    a.SetFrame(3);
    ExpectFrameRect(a, 2.0f / 3, 0, 1, 0.5f);
    a.SetFrame(7);
    EXPECT_EQ(a.frame, 1) << "wraps round";
    ExpectFrameRect(a, 0, 0, 1.0f / 3, 0.5f);
    a.SetFrame(5);
    a.SetFrame(0);
    a.SetFrame(-3);
    EXPECT_EQ(a.frame, 5) << "no frame before the first";
}

TEST_F(JANIMATIONTest, AdvancesAtMostOneFramePerUpdate)
{
    JANIMATION a("sheet.png", 2, 3, 6, 10.0f);
    EXPECT_EQ(a.Update(1, 0.05f), 0);
    EXPECT_EQ(a.frame, 1) << "half a frame";
    a.Update(1, 0.06f);
    EXPECT_EQ(a.frame, 2);
    EXPECT_FLOAT_EQ(a.accum, 0.0f) << "the excess is dropped";
    a.Update(1, 5.0f);
    EXPECT_EQ(a.frame, 3);
    a.SetFrame(6);
    a.Update(1, 1.0f);
    EXPECT_EQ(a.frame, 1);

    a.playing = false;
    a.Update(1, 5.0f);
    EXPECT_EQ(a.frame, 1);
}

TEST_F(JANIMATIONTest, WithoutATimeStepUsesTheFrameTime)
{
    JANIMATION a("sheet.png", 2, 3, 6, 10.0f);
    g.game.timer.delta = 0.05f;
    a.Update(0, 0.0f);
    EXPECT_FLOAT_EQ(a.accum, 0.5f);
    a.Update(1, 0.0f);
    EXPECT_FLOAT_EQ(a.accum, 0.5f) << "a flag asks for the given step, even 0";
    a.Update(0, 0.06f);
    EXPECT_EQ(a.frame, 2);
}

TEST_F(JANIMATIONTest, ASheetWithoutCountsIsOneFrame)
{
    JANIMATION a("sheet.png", 0, 0, 0, 10.0f);
    EXPECT_EQ(a.frames, 1);
    EXPECT_FLOAT_EQ(a.quad.v[2].x, 30.0f);
    a.SetFrame(2);
    EXPECT_EQ(a.frame, 1);
    ExpectFrameRect(a, 0, 0, 1, 1);
}
