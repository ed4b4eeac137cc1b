#pragma once

namespace GAME {

// The program: reads the command line, enters the game's data folder,
// creates the application, registers the game, runs the loop. Returns the
// process exit code.
int StartUp(int argc, const char* const* argv);

} // namespace GAME
