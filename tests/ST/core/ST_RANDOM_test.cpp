#include <gtest/gtest.h>

#include "ST/core/ST_RANDOM.h"

using QAL::ST_RANDOM;

TEST(ST_RANDOM, StatelessRandMatchesTheGenerator)
{
    EXPECT_EQ(ST_RANDOM::Rand(0), 0);
    EXPECT_EQ(ST_RANDOM::Rand(1), 16838);
    // Negative intermediate: the division truncates toward zero, not down.
    EXPECT_EQ(ST_RANDOM::Rand(2), 909);
    EXPECT_FALSE(ST_RANDOM::RandB(1));
    for (int n : {-1, -123456, 2147483647})
        EXPECT_LE(ST_RANDOM::Rand(n), 0x7FFF);
}

TEST(ST_RANDOM, SeedTruncatesAndTheStepAddsOneFirst)
{
    ST_RANDOM r;
    r.Seed(1234.9f);
    EXPECT_EQ(r.seed, 1234u);
    const int v = r.GetRandomI(0, 9, 0);
    const uint32_t expectedSeed = 1235u * 214013u + 2531011u;
    EXPECT_EQ(r.seed, expectedSeed);
    EXPECT_EQ(v, static_cast<int>((expectedSeed ^ (expectedSeed >> 15)) % 10u));

    r.Seed(-1.5f);
    EXPECT_EQ(r.seed, 0xFFFFFFFFu);
}

TEST(ST_RANDOM, ExplicitSeedRepeatsTheSequence)
{
    ST_RANDOM a, b;
    EXPECT_EQ(a.GetRandomI(-50, 50, 777), b.GetRandomI(-50, 50, 777));
    EXPECT_EQ(a.GetRandomI(3, 3, 0), 3);
    for (int i = 0; i < 1000; ++i) {
        const int v = a.GetRandomI(-5, 5, 0);
        EXPECT_GE(v, -5);
        EXPECT_LE(v, 5);
    }
}

TEST(ST_RANDOM, FloatsReachBothEnds)
{
    ST_RANDOM r;
    // seed * 214013 + 2531011 with seed >> 16 == 0 and == 65535.
    uint32_t low = 0, high = 0;
    for (uint32_t s = 1; s != 0 && (low == 0 || high == 0); ++s) {
        const uint32_t next = s * 214013u + 2531011u;
        if (low == 0 && (next >> 16) == 0)
            low = s;
        if (high == 0 && (next >> 16) == 0xFFFF)
            high = s;
    }
    EXPECT_FLOAT_EQ(r.GetRandomF(2.0f, 4.0f, low), 2.0f);
    EXPECT_FLOAT_EQ(r.GetRandomF(2.0f, 4.0f, high), 4.0f);
}
