#include <gtest/gtest.h>

#include "GameGfx.h"
#include "TempDir.h"
#include "WidgetScene.h"
#include "ST/widgets/JMOUSEB.h"

namespace {

constexpr uint32_t kCursor = 0xFF00FF00;
constexpr uint32_t kScene = 0xFFFFFFFF;

} // namespace

// 1024 x 768 on a 1280 x 1024 display: scale 1.25, the picture 1280 x 960
// with 32-pixel bands above and below.
TEST(JMOUSEB, BlackBarsCoverTheDisplayOutsideTheLogicalScreen)
{
    // A display larger than the test machine's: the renderer alone, not the game's window.
    TempDir dir;
    GameGfx g(1280, 1024);
    ASSERT_TRUE(g.ok);
    WritePng("cursor.png", 8, 8, kCursor);
    g.gfx.SetAdaptScreen(1024, 768);
    JMOUSEB mouse("cursor.png");
    mouse.CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    g.game.input.EventMouseMove(100, 200);
    EXPECT_EQ(mouse.Update(0, 0.0f), 0);
    EXPECT_EQ(mouse.pos.x, 100.0f);
    EXPECT_EQ(mouse.pos.y, 200.0f);

    const auto f = g.Frame(kScene, [&] { EXPECT_EQ(mouse.Render(0), 1); });
    for (int x : {0, 640, 1279}) {
        EXPECT_EQ(g.At(f, x, 0), 0xFF000000u) << x;
        EXPECT_EQ(g.At(f, x, 31), 0xFF000000u) << x;
        EXPECT_EQ(g.At(f, x, 32), kScene) << x;
        EXPECT_EQ(g.At(f, x, 991), kScene) << x;
        EXPECT_EQ(g.At(f, x, 992), 0xFF000000u) << x;
        EXPECT_EQ(g.At(f, x, 1023), 0xFF000000u) << x;
    }
    EXPECT_EQ(g.At(f, 0, 500), kScene) << "no side bars";
    EXPECT_EQ(g.At(f, 1279, 500), kScene);
    // The tip at the pointer, in logical coordinates: (125, 32 + 250).
    EXPECT_EQ(g.At(f, 126, 283), kCursor);
    EXPECT_EQ(g.At(f, 124, 283), kScene);
    EXPECT_EQ(g.At(f, 126, 281), kScene);
}

TEST(JMOUSEB, SideBarsWhenTheDisplayIsWider)
{
    WidgetScene s(100, 40);
    ASSERT_TRUE(s.g.ok);
    WritePng("cursor.png", 4, 4, kCursor);
    s.g.gfx.SetAdaptScreen(40, 40);  // 30-pixel bands left and right
    JMOUSEB mouse("cursor.png");
    const auto f = s.g.Frame(kScene, [&] { mouse.Render(0); });
    EXPECT_EQ(s.g.At(f, 29, 20), 0xFF000000u);
    EXPECT_EQ(s.g.At(f, 30, 20), kScene);
    EXPECT_EQ(s.g.At(f, 69, 20), kScene);
    EXPECT_EQ(s.g.At(f, 70, 20), 0xFF000000u);
    EXPECT_EQ(s.g.At(f, 99, 39), 0xFF000000u);
}

TEST(JMOUSEB, InAWindowThereAreNoBars)
{
    WidgetScene s(64, 48);
    ASSERT_TRUE(s.g.ok);
    WritePng("cursor.png", 4, 4, kCursor);
    JMOUSEB mouse("cursor.png");
    mouse.SetPos(32, 24);
    const auto f = s.g.Frame(kScene, [&] { mouse.Render(0); });
    for (auto [x, y] : {std::pair{0, 0}, {63, 47}, {0, 47}, {63, 0}})
        EXPECT_EQ(s.g.At(f, x, y), kScene);
}
