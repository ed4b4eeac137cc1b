#include "ST/files/GameFolder.h"

#include <filesystem>
#include <system_error>

namespace QAL {

namespace fs = std::filesystem;

bool GameFolder::HoldsGame(const std::string& folder)
{
    std::error_code error;
    const fs::path root = folder.empty() ? fs::path(".") : fs::path(folder);
    return fs::is_directory(root / "DATA", error) && fs::is_regular_file(root / "pzls.xml", error);
}

std::string GameFolder::Find(const std::string& chosen, const std::string& executableFolder,
                             const std::string& fromExecutable, const std::string& builtIn)
{
    if (!chosen.empty())
        return chosen;
    if (!executableFolder.empty()) {
        if (HoldsGame(executableFolder))
            return executableFolder;
        if (!fromExecutable.empty()) {
            const std::string prefixed = (fs::path(executableFolder) / fromExecutable).lexically_normal().string();
            if (HoldsGame(prefixed))
                return prefixed;
        }
    }
    if (!builtIn.empty() && HoldsGame(builtIn))
        return builtIn;
    return {};
}

std::string GameFolder::ExecutableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute())
        return {};
    return executable.parent_path().string();
}

bool GameFolder::Enter(const std::string& folder)
{
    std::error_code error;
    fs::current_path(folder, error);
    return !error;
}

} // namespace QAL
