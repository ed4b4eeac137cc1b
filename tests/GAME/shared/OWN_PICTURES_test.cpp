#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GAME/shared/OWN_PICTURES.h"

using GAME::OWN_PICTURES;

TEST(OWN_PICTURES, NamesAndReferencesStayInsideTheFolder)
{
    const struct {
        std::string ref;
        std::string name;  // what NameOf finds; empty: refused
    } cases[] = {
        {"@pictures/beach.jpg", "beach.jpg"},
        {"@pictures/Моё фото (2).webp", "Моё фото (2).webp"},
        {"@pictures/../set.bin", ""},
        {"@pictures/..", ""},
        {"@pictures/.", ""},
        {"@pictures/", ""},
        {"@pictures/a/b.jpg", ""},
        {"@pictures//etc/passwd", ""},
        {"@pictures/a\\b.jpg", ""},
        {"@pictures/a\nb.jpg", ""},
        {"pictures/beach.jpg", ""},
        {"/home/x/beach.jpg", ""},
        {"img/beach.jpg", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWN_PICTURES::NameOf(c.ref), c.name) << c.ref;
    EXPECT_EQ(OWN_PICTURES::NameOf(OWN_PICTURES::Ref("x.png")), "x.png");
    for (const char* known : {"a.jpg", "a.JPEG", "a.png", "b.WebP"})
        EXPECT_TRUE(OWN_PICTURES::KnownKind(known)) << known;
    for (const char* other : {"a.gif", "a.bmp", "jpg", "a.jpg.txt", "a"})
        EXPECT_FALSE(OWN_PICTURES::KnownKind(other)) << other;
}

TEST(OWN_PICTURES, FitsInsideKeepingTheShapeAndNeverEnlarges)
{
    const struct {
        int w, h, boxW, boxH, outW, outH;
    } cases[] = {
        {4000, 3000, 1024, 691, 921, 691},   // landscape, height bound
        {3000, 4000, 1024, 691, 518, 691},   // portrait
        {6000, 1000, 1024, 691, 1024, 171},  // panorama, width bound
        {800, 600, 1024, 691, 800, 600},     // small: kept as it is
        {1, 30000, 256, 256, 1, 256},        // a sliver keeps one texel
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        OWN_PICTURES::FitInside(c.w, c.h, c.boxW, c.boxH, w, h);
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    }
}

// Every output texel is the mean of the source area it covers, partly
// covered texels counting by their share.
TEST(OWN_PICTURES, ScalingAveragesTheCoveredArea)
{
    // Black and white columns halve to grey; a 3-wide row thirds unevenly.
    const std::vector<uint32_t> stripes = {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,
                                           0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF};
    const std::vector<uint32_t> half = OWN_PICTURES::Scale(stripes, 4, 2, 2, 1);
    ASSERT_EQ(half.size(), 2u);
    for (uint32_t t : half)
        EXPECT_EQ(t, 0xFF808080u);
    // 0, 90, 180 over three texels into two: (0 + 45) / 1.5 and (45 + 180) / 1.5.
    const std::vector<uint32_t> three = {0xFF000000, 0xFF5A5A5A, 0xFFB4B4B4};
    const std::vector<uint32_t> two = OWN_PICTURES::Scale(three, 3, 1, 2, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], 0xFF1E1E1Eu);
    EXPECT_EQ(two[1], 0xFF969696u);
    // Same size: untouched.
    EXPECT_EQ(OWN_PICTURES::Scale(three, 3, 1, 3, 1), three);
    // A source too short for its size gives black, not a read past its end.
    EXPECT_EQ(OWN_PICTURES::Scale({1, 2}, 3, 1, 2, 1), (std::vector<uint32_t>{0, 0}));
}
