#pragma once
#include "GameHarness.h"
#include "ST/gfx/JSPRITE.h"

// A click where a sprite is drawn: on its hot spot.
inline void ClickAt(GameHarness& h, const JSPRITE& s)
{
    h.Click(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y));
}
