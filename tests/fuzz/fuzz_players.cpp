// A player's files: the first byte picks set.bin or LC.pzl, the rest is the
// file, read by the profile as a start or a change of player reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFile.h"
#include "GAME/players/PROFILE.h"
#include "ST/app/ST_GAME.h"

namespace {

// An application object without a window, bound once, and a profile folder
// that is not a first start (a first start opens the player window).
GAME::PROFILE& Profile()
{
    static GAME::PROFILE* profile = [] {
        ::setenv("XDG_DATA_HOME", FuzzFolder().c_str(), 1);
        static QAL::ST_GAME game;
        game.companyName = "fuzz";
        game.productName = "game";
        QAL::ST_GAME::Bind(&game);
        std::filesystem::create_directories(FuzzFolder() + "/fuzz/game");
        return new GAME::PROFILE(nullptr);
    }();
    return *profile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    GAME::PROFILE& profile = Profile();
    const std::string player = GAME::PROFILE::DefaultName();
    if (data[0] % 2 == 0) {
        profile.ChoosePlayer(player);
        std::filesystem::create_directories(profile.GetPlayerDir());
        const std::string path = profile.GetPlayerDir() + "set.bin";
        std::filesystem::rename(FuzzFile("set.bin", data + 1, size - 1), path);
        profile.LoadSettings();
        profile.GetScore4Player(player);
    } else {
        std::filesystem::rename(FuzzFile("LC.pzl", data + 1, size - 1), profile.GetGameProfileDir() + "LC.pzl");
        profile.GetLastCharacter();
        if (!GAME::PROFILE::IsUsableName(profile.playerName))
            __builtin_trap();
    }
    return 0;
}
