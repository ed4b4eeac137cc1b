#pragma once
// Where the game's data lives (DATA/ packs, font descriptions, pzls.xml and
// the configuration files): the game reads it relative to its working folder,
// so start-up makes that folder the working one. The data is found from the
// executable, so an installed game runs from wherever it is started.
#include <string>

namespace QAL {

class GameFolder {
public:
    // True when the folder holds a game: a DATA folder and pzls.xml.
    static bool HoldsGame(const std::string& folder);
    // The data folder, first of: `chosen` (given on the command line) as it
    // is; the executable's own folder when it holds a game (the build tree, an
    // unpacked folder); `fromExecutable` taken relative to the executable's
    // folder (an installed prefix); `builtIn`, the installation folder the
    // build was configured for. Empty when none holds a game: the working
    // folder stays the data folder.
    static std::string Find(const std::string& chosen, const std::string& executableFolder,
                            const std::string& fromExecutable, const std::string& builtIn);
    // The folder of the running executable, symbolic links resolved; empty
    // when the system does not say.
    static std::string ExecutableFolder();
    // Makes folder the working folder; false when it cannot be entered.
    static bool Enter(const std::string& folder);
};

} // namespace QAL
