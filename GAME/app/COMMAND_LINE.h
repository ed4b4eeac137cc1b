#pragma once
// The options a player or a packager gives on the command line.
#include <string>

namespace GAME {

class COMMAND_LINE {
public:
    bool help = false;
    bool version = false;
    bool windowed = false;   // a window for this run, whatever game.xml says
    std::string dataDir;     // the game's data folder; empty: found as usual
    std::string language;    // "ru" or "en" for this run; empty: game.xml's or the desktop's
    std::string error;       // what was wrong with the arguments; empty when nothing

    // Reads argv[1..argc-1]. An unknown option or one without its value
    // leaves the others read so far and says so in `error`.
    void Parse(int argc, const char* const* argv);

    // The --help text; program is the name the game was started by.
    static std::string Usage(const std::string& program);
    // The --version text.
    static std::string VersionText();
};

} // namespace GAME
