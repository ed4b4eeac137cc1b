#include <gtest/gtest.h>

#include <SDL.h>

#include "WidgetScene.h"
#include "GAME/FrameCallbacks.h"
#include "GAME/SharedArt.h"
#include "ST/app/Globals.h"

// The frame's callbacks move the game's cursor to the pointer, put it in
// place of the system cursor, and draw it over the scene.
TEST(FrameCallbacks, TheCursorFollowsThePointerAndIsDrawnLast)
{
    WidgetScene s(64, 48);
    ASSERT_TRUE(s.g.ok);
    WritePng("cursor.png", 4, 4, 0xFF00FF00u);
    Mouse = new JMOUSEB("cursor.png");
    Mouse->CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    SDL_ShowCursor(SDL_ENABLE);

    s.MoveTo(20, 30);
    EXPECT_EQ(Updatenjlkxfdg(), 0);
    EXPECT_EQ(Mouse->pos.x, 20.0f);
    EXPECT_EQ(Mouse->pos.y, 30.0f);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    const auto f = s.g.Frame(0xFF000000u, [] {
        Renderjbxoig();
        PostRndr();
    });
    EXPECT_EQ(s.g.At(f, 21, 31), 0xFF00FF00u);
    EXPECT_EQ(s.g.At(f, 19, 31), 0xFF000000u);

    delete Mouse;
    Mouse = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
}
