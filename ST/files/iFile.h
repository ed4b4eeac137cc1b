#pragma once
// File and folder services of the engine; the one instance is QAL::ifile.
#include <string>

namespace QAL {

class iFile {
public:
    char dirBuf[260] = {};

    // True if the path names anything (file or folder).
    bool CheckFileExist(const char* path) const;
    // 1 if the path exists; else creates its last level: 0 on success, 2 on failure.
    int CreateDir(const char* path) const;
    // The user's documents folder ($XDG_DATA_HOME, else ~/.local/share),
    // as a new 260-byte string the caller frees with delete[]; null if none.
    char* GetFolderPath() const;
    // The working directory, in dirBuf.
    char* GetCurrentDir();
    int SetCurrentDir(const char* path);
};

extern iFile ifile;

} // namespace QAL
