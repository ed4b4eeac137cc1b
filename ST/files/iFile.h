#pragma once
// File and folder services of the engine; QAL::ifile is the instance.
//
// Packs are zip archives whose entries may be encrypted with the traditional
// zip password. A loader that finds currentPack set reads from that pack,
// else from plain files. Callers set both right before creating resources
// and reset both to null after.
//
// Each thread has an ifile of its own: its own current pack and password,
// open archive and entry buffer. So the loader thread and the frame thread
// may read packs at the same time, and a pack one of them selected means
// nothing to the other (each would otherwise close, reposition or free what
// the other is reading).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ST/files/QALVECPTR.h"

namespace QAL {

class iFile {
public:
    char dirBuf[260] = {};
    uint8_t logReady = 0;
    uint8_t logMode = 'a';
    char* logFile = nullptr;
    char* logDir = nullptr;
    char entryName[250] = {};
    char* currentPack = nullptr;   // not owned
    char* currentPass = nullptr;   // not owned
    uint8_t* data = nullptr;       // the entry read last; dataSize bytes plus a spare
    size_t dataSize = 0;           // uncompressed size of the current entry

    iFile() = default;
    iFile(const iFile&) = delete;
    iFile& operator=(const iFile&) = delete;
    ~iFile();

    // Packs. ZipOpen: 1 or -1. ZipFindFile: 1 when the exact name is found.
    // ZipReadFile: 1 with the whole entry in data, else -1 (wrong password,
    // damaged entry, sizes the archive cannot hold), always traced with the
    // entry's name. data stays valid until the next read or ZipClearData.
    int ZipOpen(const char* path);
    int ZipFindFile(const char* name);
    int ZipReadFile(const char* password);
    int ZipClearData();
    int ZipCloze();
    void ZipSetCurrentPack(char* pack) { currentPack = pack; }
    void ZipSetCurrentPass(char* pass) { currentPass = pass; }

    // True if the path names anything (file or folder).
    bool CheckFileExist(const char* path) const;
    // Truncates an existing file: 0, or 1 if it cannot be opened (never creates).
    int CreateNewEmptyFile(const char* path) const;
    // Whole file as a new zero-terminated array (delete[]); creates a missing
    // file empty; null if it cannot be opened.
    char* FileRead(const char* path) const;
    // 0 when the file was deleted, 1 otherwise.
    int FileDel(const char* path) const;
    // Deletes a folder and everything in it; true on full success.
    bool DirDel(const char* path) const;
    // 1 if the path exists; else creates its last level: 0 on success, 2 on failure.
    int CreateDir(const char* path) const;
    // The user's documents folder ($XDG_DATA_HOME, else ~/.local/share),
    // as a new 260-byte string the caller frees with delete[]; null if none.
    char* GetFolderPath() const;
    // The working directory, in dirBuf.
    char* GetCurrentDir();
    int SetCurrentDir(const char* path);
    // Entries of dir matching the shell pattern; mode 0 all, 1 folders only.
    // The head is the last entry found (highest index). The caller owns the
    // nodes and their names (delete[] each name, delete each node).
    QALVECPTR<char*>* FindDir(const char* dir, const char* pattern, int mode) const;
    // Appends text as a new line: 0, or 1 if the file cannot be opened.
    int WriteInFileBack(const char* path, const char* text) const;
    // Prepends text as a new line: 0, or 1.
    int WriteInFileFirst(const char* path, const char* text) const;
    // Fixed-size records in the stored files' encoding: every 0x0A is written
    // as 0x0D 0x0A and read back as 0x0A. 0, or 1 if the file cannot be opened.
    int SaveData(const char* path, const void* record, int size, std::string* error = nullptr) const;
    int LoadData(const char* path, void* record, int size) const;
    // Decodes stored bytes into at most size bytes of record; the count
    // decoded (fewer than size for a short file).
    static int DecodeRecord(const std::string& stored, void* record, int size);
    // Opens a document, link or program with the desktop's opener.
    bool fOpenURL(const char* target) const;

    // The text log: inactive until LogInit. Each Log returns 1 while
    // inactive, else 0; back = true appends, false prepends.
    void LogInit(const char* name, const char* dir);
    int Log(const char* text, bool back = true);
    int Log(int n, bool back = true);
    int Log(float f, bool back = true);
    int Log(const char* a, const char* b, bool back = true);
    int Log(const char* a, int n, bool back = true);
    int Log(const char* a, float f, bool back = true);

private:
    void* zipHandle = nullptr;
    uint64_t archiveSize = 0;  // of the open pack, in bytes
    bool ReadEntryInfo();
    // Sizes read from the pack are believed only as far as it can hold them.
    bool SizesFit(uint64_t stored, uint64_t expanded, unsigned long method, bool encrypted) const;
    // The current entry's stored bytes, still compressed and encrypted.
    bool ReadRawEntry(size_t storedSize, std::vector<uint8_t>& raw);
    // Stored or deflated bytes into out; the count produced, or -1.
    static long Expand(unsigned long method, std::vector<uint8_t>& raw, uint8_t* out, size_t room);
    int LogLine(const std::string& line, bool back);
};

extern thread_local iFile ifile;

} // namespace QAL
