// The puzzle-complete window's figures and where its trophies stand.
#include <gtest/gtest.h>

#include <cmath>

#include "GAME/scores/JDIALOGWIN.h"

using GAME::JDIALOGWIN;

namespace {

TEST(CompleteWindowTime, MinutesAndSecondsAlwaysTwoDigitsHoursOnlyWhenThereAreAny)
{
    struct CASE {
        int h, m, s;
        const char* text;
    } cases[] = {
        {0, 0, 0, "00:00"},     {0, 5, 9, "05:09"},       {0, 59, 59, "59:59"},
        {1, 2, 3, "01:02:03"},  {1, 2, 5, "01:02:05"},    {0, 1, 5, "01:05"},
        {12, 0, 0, "12:00:00"}, {100, 1, 1, "100:01:01"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(JDIALOGWIN::TimeText(c.h, c.m, c.s), c.text);
    // What the engine's record holds for 3725 s and 309 s.
    EXPECT_EQ(JDIALOGWIN::TimeText(3725 / 3600, 3725 / 60 % 60, 3725 % 60), "01:02:05");
    EXPECT_EQ(JDIALOGWIN::TimeText(309 / 3600, 309 / 60 % 60, 309 % 60), "05:09");
}

TEST(CompleteWindowTrophies, SixtyFourPixelIconsStandWhereTheWindowAlwaysPutThem)
{
    const float x = 512, y = 384, bottom = y + 254;
    const auto xs = [&](int n) {
        std::vector<float> v;
        for (const auto& p : JDIALOGWIN::TrophySlots(n, 64, 64, x, y, bottom).at)
            v.push_back(p.x - x);
        return v;
    };
    EXPECT_EQ(xs(1), (std::vector<float>{0}));
    EXPECT_EQ(xs(2), (std::vector<float>{95, -95}));
    EXPECT_EQ(xs(3), (std::vector<float>{0, 190, -190}));
    EXPECT_EQ(xs(4), (std::vector<float>{95, -95, 285, -285}));
    EXPECT_EQ(xs(5), (std::vector<float>{95, -95, 285, -285, 0}));
    EXPECT_EQ(xs(6), (std::vector<float>{95, -95, 285, -285, 190, -190}));
    EXPECT_EQ(xs(7), (std::vector<float>{95, -95, 285, -285, 190, -190, 0}));
    const auto seven = JDIALOGWIN::TrophySlots(7, 64, 64, x, y, bottom);
    EXPECT_FLOAT_EQ(seven.scale, 1.0f);
    EXPECT_FLOAT_EQ(seven.at[0].y, y + 105);
    EXPECT_FLOAT_EQ(seven.at[4].y, y + 170);
}

// Icons of any size, any count: no two drawn rectangles share a pixel, and
// none reaches below the limit it was given.
TEST(CompleteWindowTrophies, IconsNeverOverlapWhateverTheirSize)
{
    const int sizes[][2] = {{64, 64}, {64, 65}, {80, 100}, {128, 128}, {200, 64}, {64, 300}, {256, 256}};
    const float centres[][2] = {{512, 384}, {720, 450}, {960, 540}};
    for (const auto& c : centres)
        for (const auto& s : sizes)
            for (int n = 1; n <= 7; ++n) {
                const float bottom = c[1] + 254;
                const auto slots = JDIALOGWIN::TrophySlots(n, s[0], s[1], c[0], c[1], bottom);
                ASSERT_EQ(static_cast<int>(slots.at.size()), n);
                const float w = static_cast<float>(s[0]) * slots.scale, h = static_cast<float>(s[1]) * slots.scale;
                SCOPED_TRACE(std::to_string(n) + " icons of " + std::to_string(s[0]) + "x" + std::to_string(s[1]));
                for (int i = 0; i < n; ++i) {
                    EXPECT_LE(slots.at[i].y + h / 2, bottom + 0.5f);
                    for (int j = i + 1; j < n; ++j) {
                        const bool apartX = std::fabs(slots.at[i].x - slots.at[j].x) >= w;
                        const bool apartY = std::fabs(slots.at[i].y - slots.at[j].y) >= h;
                        EXPECT_TRUE(apartX || apartY) << "icons " << i << " and " << j;
                    }
                }
            }
}

} // namespace
