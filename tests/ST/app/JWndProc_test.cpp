#include <gtest/gtest.h>

#include <cstring>

#include "ST/app/JWndProc.h"
#include "ST/app/ST_GAME.h"

using QAL::HandleWindowEvent;
using QAL::ST_GAME;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scan;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

void QueueText(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

class WndProcTest : public ::testing::Test {
protected:
    ST_GAME game;
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }
};

} // namespace

TEST_F(WndProcTest, KeyDownCarriesTheTextTypedWithIt)
{
    QueueText("Ж");
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON, 0x0436, KMOD_LSHIFT));
    EXPECT_EQ(game.input.typed[0], u'Ж');
    EXPECT_EQ(game.input.typed[1], 0);
    EXPECT_EQ(game.input.Key(186), 1);
    EXPECT_EQ(game.input.GetLastChar(), 186);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0) << "text consumed";

    game.input.Update(0);
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    EXPECT_EQ(game.input.typed[0], 0) << "a key without text leaves no stale text";
    EXPECT_EQ(game.input.Event(), 0);
    EXPECT_EQ(game.input.Key(27), 1);
}

TEST_F(WndProcTest, TextOfALaterEventIsNotTakenByAKeyWithoutText)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    QueueText("q");
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
    EXPECT_EQ(game.input.typed[0], 0);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 2);
}

TEST_F(WndProcTest, AltCombinationsStayWithTheSystem)
{
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT));
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LALT));
    EXPECT_EQ(game.input.Key(18), 0);
    EXPECT_EQ(game.input.Key(9), 0);
    // A key already down is released even if Alt went down meanwhile.
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
    game.input.Update(0);
    HandleWindowEvent(game, KeyEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_LALT));
    EXPECT_EQ(game.input.Key(65), 255);
}

TEST_F(WndProcTest, ShiftAndKeyUps)
{
    HandleWindowEvent(game, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT));
    EXPECT_EQ(game.input.Key(16), 1);
    EXPECT_EQ(game.input.Key(20), 1);
    game.input.Update(0);
    HandleWindowEvent(game, KeyEvent(SDL_KEYUP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT));
    EXPECT_EQ(game.input.Key(16), 255);
    EXPECT_EQ(game.input.Key(20), 0);
}

TEST_F(WndProcTest, MouseIsTranslatedIntoTheLetterboxedScreen)
{
    game.gfx.adapt.Fit(1024, 768, 1920, 1080);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 240;
    e.motion.y = 1079;
    HandleWindowEvent(game, e);
    EXPECT_EQ(game.input.mouse.pos, JST::iPOINT(0, 767));
    e.motion.x = 1679;
    HandleWindowEvent(game, e);
    EXPECT_EQ(game.input.GetMouseX(), 1023);
}

TEST_F(WndProcTest, ButtonsReachTheirCounters)
{
    SDL_Event e{};
    for (Uint8 b : {Uint8(SDL_BUTTON_LEFT), Uint8(SDL_BUTTON_RIGHT), Uint8(SDL_BUTTON_MIDDLE)}) {
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = b;
        HandleWindowEvent(game, e);
    }
    EXPECT_EQ(game.input.Lkm(), 1);
    EXPECT_EQ(game.input.Rkm(), 1);
    EXPECT_EQ(game.input.mkm, 1);
    game.input.Update(0);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    HandleWindowEvent(game, e);
    EXPECT_EQ(game.input.Lkm(), -1);
}

TEST_F(WndProcTest, FocusAndClose)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    HandleWindowEvent(game, e);
    EXPECT_EQ(game.paused, 1);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    HandleWindowEvent(game, e);
    EXPECT_EQ(game.paused, 0);
    game.isRunning = 1;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    HandleWindowEvent(game, e);
    EXPECT_EQ(game.isRunning, 0);
}
