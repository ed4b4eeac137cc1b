#include <gtest/gtest.h>

#include "ST/core/JC_APP.h"

using QAL::JC_APP;

TEST(JC_APP, StyleChoices)
{
    EXPECT_EQ(JC_APP::StyleFor(true, false, true, false), 0x10CA0000u) << "the game's window";
    EXPECT_EQ(JC_APP::StyleFor(true, true, true, true), 0x10CF0000u);
    EXPECT_EQ(JC_APP::StyleFor(true, true, false, true), 0x10CD0000u);
    EXPECT_EQ(JC_APP::StyleFor(false, false, true, false), 0x100B0000u);
}

TEST(JC_APP, WindowedAndFullScreenPlacement)
{
    JC_APP app;
    ASSERT_EQ(app.fInit("Кусочки", nullptr), 1);
    ASSERT_NE(app.window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(app.window), "Кусочки");
    app.fResizeWindow(320, 240, false, true);
    int w = 0, h = 0;
    SDL_GetWindowSize(app.window, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(app.style, 0x10CA0000u);
    EXPECT_EQ(app.exStyle, 0u);

    app.fResizeWindow(320, 240, true, false);
    EXPECT_TRUE(app.isFull);
    EXPECT_EQ(app.style, JC_APP::STYLE_POPUP);
    EXPECT_EQ(app.exStyle, JC_APP::EXSTYLE_TOPMOST);
    EXPECT_NE(SDL_GetWindowFlags(app.window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

    app.fResizeWindow(200, 100, false, false);
    EXPECT_EQ(SDL_GetWindowFlags(app.window) & SDL_WINDOW_FULLSCREEN, 0u);
    SDL_GetWindowSize(app.window, &w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
}
