#include <gtest/gtest.h>

#include "ST/gfx/QALCOLORRGBA.h"

using QAL::QALCOLORRGBA;

TEST(QALCOLORRGBA, FromAndToARGB)
{
    const QALCOLORRGBA c(0x80FF0000u);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_NEAR(c.a, 0.50196f, 1e-5);
    EXPECT_EQ(c.ToARGB(), 0x80FF0000u);
    EXPECT_EQ(static_cast<uint32_t>(QALCOLORRGBA(0x12345678u)), 0x12345678u);
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t argb = v << 24 | (255 - v) << 16 | v << 8 | (v ^ 0x5A);
        ASSERT_EQ(QALCOLORRGBA(argb).ToARGB(), argb) << std::hex << argb;
    }
}

TEST(QALCOLORRGBA, ConversionClampsAndRounds)
{
    EXPECT_EQ(QALCOLORRGBA(1.2f, -0.1f, 0.5f, 1.0f).ToARGB(), 0xFFFF0080u);
    EXPECT_EQ(QALCOLORRGBA(0.0f, 0.001f, 0.003f, 0.0f).ToARGB(), 0x00000001u) << "rounded to nearest";
    const QALCOLORRGBA def;
    EXPECT_EQ(def.ToARGB(), 0u);
}

TEST(QALCOLORRGBA, ArithmeticIsUnclampedUntilConverted)
{
    const QALCOLORRGBA a(0.75f, 0.5f, 0.25f, 1.0f);
    const QALCOLORRGBA sum = a + a;
    EXPECT_FLOAT_EQ(sum.r, 1.5f);
    EXPECT_FLOAT_EQ(sum.a, 2.0f);
    const QALCOLORRGBA diff = QALCOLORRGBA() - a;
    EXPECT_FLOAT_EQ(diff.b, -0.25f);
    const QALCOLORRGBA half = a * 0.5f;
    EXPECT_FLOAT_EQ(half.r, 0.375f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_EQ(sum.ToARGB(), 0xFFFFFF80u);
}

TEST(QALCOLORRGBA, ThisIsColorIgnoresAlpha)
{
    EXPECT_FALSE(QALCOLORRGBA(0, 0, 0, 1).ThisIsColor());
    EXPECT_FALSE(QALCOLORRGBA(-1, 0, 0, 1).ThisIsColor());
    EXPECT_TRUE(QALCOLORRGBA(0, 0, 0.01f, 0).ThisIsColor());
    EXPECT_TRUE(QALCOLORRGBA(0, 0.2f, 0, 0).ThisIsColor());
}
