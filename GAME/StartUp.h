#pragma once

namespace GAME {

// The program: creates the application, registers the game, runs the loop.
// Returns the process exit code.
int StartUp();

} // namespace GAME
