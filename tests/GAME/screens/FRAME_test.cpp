#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "PngFile.h"
#include "GAME/screens/FRAME.h"

namespace {

// Thumbnails of three shapes as plain files in the working folder.
class FRAMETest : public ::testing::Test {
protected:
    GameHarness h;
    CaptureStdout quiet;  // the count arithmetic traces

    void SetUp() override
    {
        ASSERT_TRUE(h.ok);
        WritePng("wide.png", 256, 192, 0xFF808080u);    // 4:3
        WritePng("tall.png", 192, 256, 0xFF808080u);    // 3:4
        WritePng("cinema.png", 256, 144, 0xFF808080u);  // 16:9
    }
};

} // namespace

TEST_F(FRAMETest, WishedCountGivesTheShortSideAndIsShownAsWritten)
{
    struct Case {
        const char* thumb;
        int amount;
        int shortSide;
    } cases[] = {
        {"wide.png", 48, 6},    // 6 x 8
        {"tall.png", 48, 6},    // the shape, not the orientation, counts
        {"wide.png", 12, 3},    // 3 x 4
        {"wide.png", 300, 15},  // 15 x 20
        {"cinema.png", 50, 5},  // 5 x 9 is 45: the label still says 50
        {"wide.png", 1, 1},
    };
    for (const Case& c : cases) {
        FRAME f(c.thumb, c.amount, true);
        EXPECT_EQ(f.shortSide, c.shortSide) << c.thumb << " " << c.amount;
        EXPECT_EQ(f.info->count, c.amount) << c.thumb;
        EXPECT_EQ(f.thumbPath, c.thumb);
        EXPECT_TRUE(f.rotation);
        EXPECT_FALSE(f.collected);
    }
    FRAME wide("wide.png", 48, false);
    EXPECT_EQ(wide.GetCountFromMin(6), 48) << "the round trip of a count the shape can cut";
    EXPECT_EQ(wide.GetMinFromCount(wide.GetCountFromMin(9)), 9);
    FRAME cinema("cinema.png", 45, false);
    EXPECT_EQ(cinema.GetCountFromMin(5), 45);
}

TEST_F(FRAMETest, NoWishedCountCutsAtRandomAndShowsTheCountOfTheCut)
{
    std::set<int> sides;
    for (int amount : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -48}) {
        FRAME f("wide.png", amount, false);
        EXPECT_GE(f.shortSide, 3);
        EXPECT_LE(f.shortSide, 12);
        EXPECT_EQ(f.info->count, f.GetCountFromMin(f.shortSide));
        sides.insert(f.shortSide);
    }
    EXPECT_GT(sides.size(), 3u) << "each picture draws its own count";
}

TEST_F(FRAMETest, SavedPuzzleShowsTheCountOfItsCut)
{
    FRAME f("cinema.png", false, 5);
    EXPECT_EQ(f.shortSide, 5);
    EXPECT_EQ(f.info->count, 45);
    EXPECT_FALSE(f.info->rotation);
    EXPECT_EQ(f.info->percent, -1);
    EXPECT_EQ(f.info->percentWidth, 0);
    f.info->SetPercent(57);
    EXPECT_GT(f.info->percentWidth, 10);
    const int width = f.info->percentWidth;
    f.info->SetPercent(3);
    EXPECT_EQ(f.info->percentWidth, width) << "one width whatever the number";
}

TEST_F(FRAMETest, TiltStaysWithinTheConfiguredLimit)
{
    EXPECT_EQ(FRAME("wide.png", 48, false).angle, 0.0f) << "the default limit keeps photos straight";
    const float kept = GAME::Ctx().cfg.C_BOOKMAXFRAMEROTATION;
    GAME::Ctx().cfg.C_BOOKMAXFRAMEROTATION = 0.2f;
    std::set<float> tilts;
    for (int i = 0; i < 10; ++i) {
        FRAME f("wide.png", 48, false);
        EXPECT_LE(std::abs(f.angle), 0.2f);
        tilts.insert(f.angle);
    }
    GAME::Ctx().cfg.C_BOOKMAXFRAMEROTATION = kept;
    EXPECT_GT(tilts.size(), 1u);
}

TEST_F(FRAMETest, MissingThumbnailStillCountsOnTheDefaultTexture)
{
    FRAME f("", 48, false);
    EXPECT_GT(f.shortSide, 0);
    EXPECT_EQ(f.info->count, 48);
}
