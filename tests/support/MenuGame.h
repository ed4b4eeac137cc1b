#pragma once
// The game on its book (GameInPlay), with helpers to reach the windows
// opened over it. The help pages are off unless a test asks for them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameHarness.h"
#include "GameInPlay.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTON.h"

class MenuGame : public ::testing::Test {
protected:
    GameHarness h;
    GAME::PUZZLE& p;

    explicit MenuGame(int w = 1024, int hgt = 768, bool sounds = false) : h(Options(w, hgt, sounds)), p(Controller()) {}

    // A harness that did not start has no controller: say so rather than
    // bind a reference to nothing.
    static GAME::PUZZLE& Controller()
    {
        if (puzzle == nullptr) {
            std::fputs("MenuGame: the harness started no controller\n", stderr);
            std::abort();
        }
        return *puzzle;
    }

    static GameHarness::OPTIONS Options(int w, int hgt, bool sounds)
    {
        GameHarness::OPTIONS o;
        o.width = w;
        o.height = hgt;
        o.sounds = sounds;
        o.controller = true;
        return o;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InPlay::OpenBook(h));
    }

    GAME::PUZZLE_PLAYER_PROFILE& Settings() { return *p.profile->GetSettings(); }
    void ClickAt(const JSPRITE& s) { h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)); }
    // Typed one character at a time, as the keyboard gives them.
    void Type(const std::string& utf8)
    {
        for (size_t i = 0; i < utf8.size();) {
            size_t n = 1;
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c >= 0xF0) n = 4;
            else if (c >= 0xE0) n = 3;
            else if (c >= 0xC0) n = 2;
            h.Key(0x41, utf8.substr(i, n));
            i += n;
        }
    }
    // A puzzle started with the play button, cut and flown in.
    void Play() { InPlay::Start(h); }
};
