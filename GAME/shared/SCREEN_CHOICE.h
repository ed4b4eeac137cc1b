#pragma once
// The screens a player may choose, as sizes: what the controller switches
// to and what a resumed puzzle compares its own screen with.
#include "ST/core/iPOINT.h"

namespace GAME {

// The logical screen the player's desktop choice gives on this desktop.
JST::iPOINT DesktopScreen(JST::iPOINT desktop);
// Where a player's screen choice leads: (width, height), or (0, 0) for a
// value the game does not offer.
JST::iPOINT ScreenSize(int screen, JST::iPOINT desktop);

} // namespace GAME
