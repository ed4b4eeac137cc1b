#include <gtest/gtest.h>

#include "CaptureStdout.h"
#include "FakeClock.h"
#include "GAME/context/CONTEXT.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "GAME/app/LOADING_SCREEN.h"

namespace {

constexpr uint32_t kLogo1 = 0xFFFF0000;
constexpr uint32_t kLogo2 = 0xFF00FF00;

class LoadingScreenTest : public ::testing::Test {
protected:
    TempDir dir;
    FakeClock clock{1000};
    GameGfx g{64, 48};
    void SetUp() override
    {
        ASSERT_TRUE(g.ok);
        CaptureStdout quiet;
        GAME::LoadConfig(GAME::Ctx());
        g.game.middle = {32, 24};
    }

    // What the middle of the screen shows after the screen ran for ms.
    uint32_t ShownAfter(GAME::LOADING_SCREEN& screen, int ms, int clicksFirst = 0)
    {
        for (int i = 0; i < clicksFirst; ++i) {
            g.game.input.EventMouseLkm(true);
            screen.Update(0, 0.0f);
            g.game.input.Update(0);
            g.game.input.EventMouseLkm(false);
            screen.Update(0, 0.0f);
            g.game.input.Update(0);
        }
        clock.Advance(static_cast<uint32_t>(ms));
        screen.Update(0, 0.0f);
        const auto frame = g.Frame(0xFF000000, [&] { screen.Render(0); });
        return g.At(frame, 32, 24);
    }
};

} // namespace

TEST_F(LoadingScreenTest, TwoLogosTwoSecondsEachThenTheLoadingView)
{
    WritePng("logo1.png", 64, 48, kLogo1);
    WritePng("logo2.png", 64, 48, kLogo2);
    GAME::LOADING_SCREEN screen;
    EXPECT_FLOAT_EQ(screen.logoTime, 4.0f);
    EXPECT_EQ(ShownAfter(screen, 1000), kLogo1);
    EXPECT_EQ(ShownAfter(screen, 1500), kLogo2);
    const uint32_t view = ShownAfter(screen, 1600);
    EXPECT_NE(view, kLogo2);
    EXPECT_NE(view, kLogo1);
    EXPECT_LT(screen.logoTime, 0.0f);
}

TEST_F(LoadingScreenTest, ClicksSkipLogos)
{
    WritePng("logo1.png", 64, 48, kLogo1);
    WritePng("logo2.png", 64, 48, kLogo2);
    {
        GAME::LOADING_SCREEN screen;
        EXPECT_EQ(ShownAfter(screen, 100, 1), kLogo2);
    }
    GAME::LOADING_SCREEN screen;
    const uint32_t shown = ShownAfter(screen, 100, 2);
    EXPECT_NE(shown, kLogo1);
    EXPECT_NE(shown, kLogo2);
}

TEST_F(LoadingScreenTest, WithoutLogosTheViewShowsAtOnce)
{
    GAME::LOADING_SCREEN screen;
    EXPECT_EQ(screen.logo1, nullptr);
    EXPECT_EQ(screen.logo2, nullptr);
    EXPECT_FLOAT_EQ(screen.logoTime, 0.0f);
    // The desk backdrop (white stand-in without the packs) covers the screen.
    EXPECT_EQ(ShownAfter(screen, 0), 0xFFFFFFFFu);
}

TEST_F(LoadingScreenTest, OneLogoShowsForTwoSeconds)
{
    WritePng("logo2.png", 64, 48, kLogo2);
    GAME::LOADING_SCREEN screen;
    EXPECT_FLOAT_EQ(screen.logoTime, 2.0f);
    EXPECT_EQ(ShownAfter(screen, 1900), kLogo2);
    EXPECT_NE(ShownAfter(screen, 200), kLogo2);
}

// The main loop draws the screen again only when Update says it would look
// different: a new logo, the loading view, a new percentage.
TEST_F(LoadingScreenTest, UpdateTellsWhenTheScreenLooksDifferent)
{
    WritePng("logo1.png", 64, 48, kLogo1);
    WritePng("logo2.png", 64, 48, kLogo2);
    GAME::LOADING_SCREEN screen;
    const auto drawn = [&] { g.Frame(0xFF000000, [&] { screen.Render(0); }); };
    const struct {
        uint32_t ms;
        int progress;
        int changed;
        const char* why;
    } steps[] = {
        {0, 0, 1, "never drawn"},
        {500, 0, 0, "the same logo"},
        {0, 5, 0, "a percentage behind a logo"},
        {1600, 5, 1, "the second logo"},
        {2100, 12, 1, "the loading view"},
        {10, 12, 0, "the same percentage"},
        {0, 21, 1, "a new percentage"},
    };
    for (const auto& step : steps) {
        clock.Advance(step.ms);
        screen.progress = step.progress;
        EXPECT_EQ(screen.Update(0, 0.0f), step.changed) << step.why;
        EXPECT_EQ(screen.Update(0, 0.0f), step.changed) << step.why << ", asked again before it is drawn";
        drawn();
        EXPECT_EQ(screen.Update(0, 0.0f), 0) << step.why << ", once drawn";
    }
}
