#pragma once
// The baked game data beside the test program's folder in the build, and
// the packs tests read from it.
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "ST/files/PACK_SCOPE.h"

inline std::filesystem::path BakedGameFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
}

// The pack the loads that follow read, through the scope object: selected
// until the next Use or the end of the selection's scope; null for plain files.
class PackSelection {
public:
    void Use(char* pack, char* password)
    {
        scope.reset();
        if (pack != nullptr)
            scope.emplace(pack, password);
    }

private:
    std::optional<QAL::PACK_SCOPE> scope;
};
