#include <gtest/gtest.h>

#include "ST/gfx/ADAPT_SCREEN.h"

using QAL::ADAPT_SCREEN;

TEST(ADAPT_SCREEN, FitsAndCentres)
{
    struct Case {
        int w, h, backW, backH;
        float scale;
        int scaledW, scaledH, offX, offY;
    };
    const Case cases[] = {
        {1024, 768, 1920, 1080, 1.40625f, 1440, 1080, 240, 0},
        {1024, 768, 1280, 1024, 1.25f, 1280, 960, 0, 32},
        {1024, 768, 1024, 768, 1.0f, 1024, 768, 0, 0},
        {1920, 1080, 1920, 1200, 1.0f, 1920, 1080, 0, 60},
        {1440, 900, 2560, 1440, 1.6f, 2304, 1440, 128, 0},
    };
    for (const Case& c : cases) {
        ADAPT_SCREEN a;
        a.Fit(c.w, c.h, c.backW, c.backH);
        EXPECT_FLOAT_EQ(a.scaleX, c.scale) << c.w << " on " << c.backW;
        EXPECT_FLOAT_EQ(a.scaleY, c.scale);
        EXPECT_EQ(a.scaledW, c.scaledW);
        EXPECT_EQ(a.scaledH, c.scaledH);
        EXPECT_EQ(a.offsetX, c.offX);
        EXPECT_EQ(a.offsetY, c.offY);
    }
}

TEST(ADAPT_SCREEN, WindowPixelsMapOntoTheLogicalScreen)
{
    ADAPT_SCREEN a;
    a.Fit(1024, 768, 1920, 1080);
    EXPECT_EQ(a.ToLogical(240, 0), JST::iPOINT(0, 0));
    EXPECT_EQ(a.ToLogical(1679, 1079), JST::iPOINT(1023, 767));
    EXPECT_EQ(a.ToLogical(960, 540).x, 512);
    EXPECT_LT(a.ToLogical(100, 0).x, 0) << "left letterbox bar lies left of the screen";

    ADAPT_SCREEN windowed;
    windowed.Fit(1024, 768, 1024, 768);
    EXPECT_EQ(windowed.ToLogical(17, 700), JST::iPOINT(17, 700));
}
