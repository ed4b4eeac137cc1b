#include "ST/files/iFile.h"

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace QAL {

iFile ifile;

bool iFile::CheckFileExist(const char* path) const
{
    struct stat st;
    return path != nullptr && ::stat(path, &st) == 0;
}

int iFile::CreateDir(const char* path) const
{
    if (CheckFileExist(path))
        return 1;
    return ::mkdir(path, 0755) == 0 ? 0 : 2;
}

char* iFile::GetFolderPath() const
{
    std::string folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is invalid by the base-directory rules.
    if (xdg != nullptr && xdg[0] == '/')
        folder = xdg;
    else if (home != nullptr && home[0] != '\0')
        folder = std::string(home) + "/.local/share";
    else
        return nullptr;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.size() >= 260)
        return nullptr;
    // A documents folder always exists on the original platform; here a fresh
    // account may lack it, and the profile folders are created one level at a time.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    char* result = new char[260]();
    std::memcpy(result, folder.c_str(), folder.size());
    return result;
}

char* iFile::GetCurrentDir()
{
    if (::getcwd(dirBuf, sizeof dirBuf) == nullptr)
        dirBuf[0] = '\0';
    return dirBuf;
}

int iFile::SetCurrentDir(const char* path)
{
    return ::chdir(path) == 0 ? 0 : 1;
}

} // namespace QAL
