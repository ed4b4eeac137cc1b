#include <gtest/gtest.h>

#include "FakeClock.h"
#include "ST/core/ST_TIMER.h"

using QAL::ST_TIMER;

TEST(ST_TIMER, ClampsALongStall)
{
    FakeClock clock(1000);
    ST_TIMER t(0.18f);
    clock.Advance(2000);
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.18f);
    clock.Advance(16);
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.016f);
    EXPECT_EQ(t.GetCurTime(), 3016u);
}

TEST(ST_TIMER, NoClampWhenMaxIsZero)
{
    FakeClock clock(0);
    ST_TIMER t(0.0f);
    clock.Advance(5000);
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 5.0f);
}

TEST(ST_TIMER, ClockWrapGivesTheSmallDifference)
{
    FakeClock clock(0xFFFFFFF0u);
    ST_TIMER t(0.18f);
    clock.Advance(0x20);  // wraps past 2^32
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.032f);
}

TEST(ST_TIMER, InitRestartsAtTheCurrentTime)
{
    FakeClock clock(100);
    ST_TIMER t(0.18f);
    clock.Advance(50);
    t.Init();
    EXPECT_EQ(t.startTime, 150u);
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.0f);
    clock.Advance(10);
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.01f);
}
