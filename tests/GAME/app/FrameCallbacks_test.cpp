#include <gtest/gtest.h>

#include <SDL.h>

#include "GameHarness.h"
#include "PngFile.h"
#include "GAME/app/FrameCallbacks.h"
#include "GAME/shared/SharedArt.h"

// The frame's callbacks move the game's cursor to the pointer and draw it
// over the scene. (Whether it replaces the system's is the player's
// setting, which the controller applies.)
TEST(FrameCallbacks, TheCursorFollowsThePointerAndIsDrawnLast)
{
    GameHarness h(GameHarness::OPTIONS{64, 48, false});
    ASSERT_TRUE(h.ok);
    WritePng("cursor.png", 4, 4, 0xFF00FF00u);
    Mouse = new JMOUSEB("cursor.png");
    Mouse->CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    SDL_ShowCursor(SDL_ENABLE);
    // A scene that covers the screen, under the cursor.
    WritePng("scene.png", 64, 48, 0xFF0000FFu);
    JSPRITE scene("scene.png", 0);
    scene.SetPos(32, 24);
    h.Show([] { return 0; }, [&] { scene.Render(0); });

    h.MoveTo(20, 30);
    EXPECT_EQ(Mouse->pos.x, 20.0f);
    EXPECT_EQ(Mouse->pos.y, 30.0f);
    const auto f = h.Screenshot();
    EXPECT_EQ(h.At(f, 21, 31), 0xFF00FF00u);
    EXPECT_EQ(h.At(f, 19, 31), 0xFF0000FFu);

    delete Mouse;
    Mouse = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
}
