#pragma once
// The baked game data beside the test program's folder in the build, made
// visible in the current (temporary) folder as the game sees its own.
#include <filesystem>
#include <initializer_list>

#include "ST/files/iFile.h"

inline std::filesystem::path BakedGameFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
}

// Links the packs and the named font descriptions; false without baked data.
inline bool LinkBakedData(std::initializer_list<const char*> fonts)
{
    namespace fs = std::filesystem;
    const fs::path game = BakedGameFolder();
    if (!fs::exists(game / "DATA" / "gui"))
        return false;
    fs::create_directory_symlink(game / "DATA", "DATA");
    for (const char* fnt : fonts)
        fs::create_symlink(game / fnt, fnt);
    return true;
}

inline void UsePack(char* pack, char* password)
{
    QAL::ifile.currentPack = pack;
    QAL::ifile.currentPass = password;
}
