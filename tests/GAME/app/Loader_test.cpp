// The loader thread as the program starts it, through the game harness.
#include <gtest/gtest.h>

#include <SDL.h>

#include "GameHarness.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/app/Loader.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"

// Closing the window while the loader is still at work: the loop ends, and
// the loader has finished before Run returns, so nothing of it runs after
// the program's end.
TEST(Loader, ClosingTheWindowDuringLoadingWaitsForTheLoader)
{
    GameHarness h(GameHarness::OPTIONS{.width = 640, .height = 480, .baked = false, .loader = true});
    ASSERT_TRUE(h.ok);
    ASSERT_EQ(h.game.loadingStage, 2) << "still loading";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    GameHarness::Push(quit);
    EXPECT_EQ(h.game.Run(), QAL::ST_GAME::EXIT_CODE);
    EXPECT_EQ(h.game.loadingStage, 0) << "the loader got to its end";
    EXPECT_EQ(loading, nullptr);
    EXPECT_NE(Mouse, nullptr);
    EXPECT_NE(blackTranslucent, nullptr) << "its last step ran";
}

// A whole start-up as the program runs it: the loading screen is drawn by
// the frame until the loader hands over, then the game's frames run.
TEST(Loader, LoadingHandsOverToTheGameFrames)
{
    GameHarness h(GameHarness::OPTIONS{.width = 640, .height = 480, .baked = false, .loader = true});
    ASSERT_TRUE(h.ok);
    int frames = 0;
    while (h.game.loadingStage != 0 && frames++ < 2000)
        h.Frame();
    ASSERT_EQ(h.game.loadingStage, 0);
    EXPECT_NE(comix, nullptr);
    EXPECT_NE(eButton, nullptr) << "the sounds are loaded";
    h.MoveTo(100, 120);
    const auto shot = h.Screenshot("after_loading");
    ASSERT_FALSE(shot.empty());
    ASSERT_NE(puzzle, nullptr) << "the loader's last step made the controller";
    EXPECT_NE(h.At(shot, 300, 300), 0xFF000000u) << "the menu is drawn";
    EXPECT_NE(h.At(shot, 101, 121), 0xFF000000u) << "the cursor";
}
