#include <gtest/gtest.h>

#include "ST/core/KeyMap.h"

using QAL::KeyMap;

namespace {

SDL_Keysym Key(SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
    SDL_Keysym k{};
    k.scancode = scan;
    k.sym = sym;
    k.mod = mod;
    return k;
}

} // namespace

TEST(KeyMap, WindowsVirtualKeyNumbers)
{
    struct Case {
        SDL_Keysym key;
        int vk;
    };
    const Case cases[] = {
        {Key(SDL_SCANCODE_A, SDLK_a), 65},
        {Key(SDL_SCANCODE_Z, SDLK_z), 90},
        {Key(SDL_SCANCODE_0, SDLK_0), 48},
        {Key(SDL_SCANCODE_9, SDLK_9), 57},
        // Cyrillic layout: letters by position.
        {Key(SDL_SCANCODE_A, 0x0444), 65},
        // French layout: 'a' sits where Q is; the top row types symbols.
        {Key(SDL_SCANCODE_Q, SDLK_a), 65},
        {Key(SDL_SCANCODE_1, SDLK_AMPERSAND), 49},
        {Key(SDL_SCANCODE_SEMICOLON, SDLK_m), 77},
        {Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), 8},
        {Key(SDL_SCANCODE_TAB, SDLK_TAB), 9},
        {Key(SDL_SCANCODE_RETURN, SDLK_RETURN), 13},
        {Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 13},
        {Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 16},
        {Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), 16},
        {Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL), 17},
        {Key(SDL_SCANCODE_LALT, SDLK_LALT), 18},
        {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 27},
        {Key(SDL_SCANCODE_SPACE, SDLK_SPACE), 32},
        {Key(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), 33},
        {Key(SDL_SCANCODE_END, SDLK_END), 35},
        {Key(SDL_SCANCODE_HOME, SDLK_HOME), 36},
        {Key(SDL_SCANCODE_LEFT, SDLK_LEFT), 37},
        {Key(SDL_SCANCODE_DOWN, SDLK_DOWN), 40},
        {Key(SDL_SCANCODE_INSERT, SDLK_INSERT), 45},
        {Key(SDL_SCANCODE_DELETE, SDLK_DELETE), 46},
        {Key(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), 103},
        {Key(SDL_SCANCODE_KP_7, SDLK_KP_7), 36},
        {Key(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), 107},
        {Key(SDL_SCANCODE_F1, SDLK_F1), 112},
        {Key(SDL_SCANCODE_F12, SDLK_F12), 123},
        {Key(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMap::VirtualKey(c.key), c.vk) << SDL_GetScancodeName(c.key.scancode);
}

TEST(KeyMap, LeftAltCombinationsBelongToTheSystem)
{
    EXPECT_TRUE(KeyMap::IsSystemKey(Key(SDL_SCANCODE_LALT, SDLK_LALT)));
    EXPECT_TRUE(KeyMap::IsSystemKey(Key(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT)));
    EXPECT_TRUE(KeyMap::IsSystemKey(Key(SDL_SCANCODE_F10, SDLK_F10)));
    EXPECT_FALSE(KeyMap::IsSystemKey(Key(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT))) << "AltGr types";
    EXPECT_FALSE(KeyMap::IsSystemKey(Key(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT)));
}
