#include "ST/files/iFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fnmatch.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unzip.h>
#include <zlib.h>

#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/RegularFile.h"
#include "ST/files/ZipCrypto.h"

extern char** environ;

namespace QAL {

thread_local iFile ifile;

namespace {

unzFile Zip(void* handle) { return static_cast<unzFile>(handle); }

bool IsFolder(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

char* CopyString(const std::string& s)
{
    char* copy = new char[s.size() + 1];
    std::memcpy(copy, s.c_str(), s.size() + 1);
    return copy;
}

std::string ReadAll(const char* path, bool* opened)
{
    std::string bytes;
    *opened = RegularFile::Read(path, bytes) == RegularFile::READ;
    return bytes;
}

} // namespace

iFile::~iFile()
{
    ZipCloze();
    ZipClearData();
    delete[] logFile;
    delete[] logDir;
}

// ---- packs ----------------------------------------------------------------

int iFile::ZipOpen(const char* path)
{
    // Only one pack is open at a time: the new one replaces the old.
    ZipCloze();
    struct stat st;
    if (path == nullptr || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    zipHandle = unzOpen64(path);
    archiveSize = static_cast<uint64_t>(st.st_size);
    return zipHandle != nullptr ? 1 : -1;
}

bool iFile::ReadEntryInfo()
{
    unz_file_info64 info;
    char name[260] = {};
    if (unzGetCurrentFileInfo64(Zip(zipHandle), &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    std::strncpy(entryName, name, sizeof entryName - 1);
    entryName[sizeof entryName - 1] = '\0';
    dataSize = static_cast<size_t>(info.uncompressed_size);
    return true;
}

int iFile::ZipFindFile(const char* name)
{
    if (zipHandle == nullptr || name == nullptr || unzGoToFirstFile(Zip(zipHandle)) != UNZ_OK)
        return -1;
    if (!ReadEntryInfo())
        return -2;
    while (std::strcmp(entryName, name) != 0) {
        if (unzGoToNextFile(Zip(zipHandle)) != UNZ_OK) {
            Trace(std::string("Zip not find ") + name);
            return 0;
        }
        if (!ReadEntryInfo())
            return -2;
    }
    return 1;
}

// Deflate expands at most 1032 times, plus a little for tiny inputs.
bool iFile::SizesFit(uint64_t stored, uint64_t expanded, unsigned long method, bool encrypted) const
{
    const uint64_t header = encrypted ? ZipCrypto::HEADER_SIZE : 0;
    if (stored > archiveSize || stored < header || expanded >= UINT32_MAX)
        return false;
    if (method == 0)
        return expanded == stored - header;
    return expanded <= (stored - header) * 1032 + 64;
}

int iFile::ZipReadFile(const char* password)
{
    unz_file_info64 info;
    if (zipHandle == nullptr ||
        unzGetCurrentFileInfo64(Zip(zipHandle), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        Trace("Zip read error: no entry");
        return -1;
    }
    const bool encrypted = (info.flag & 1) != 0;
    const auto fail = [this](const char* why) {
        Trace(std::string("Zip read error ") + entryName + ": " + why);
        return -1;
    };
    if (!SizesFit(info.compressed_size, info.uncompressed_size, info.compression_method, encrypted))
        return fail("sizes beyond the archive");
    if (encrypted && password == nullptr)
        return fail("no password");
    std::vector<uint8_t> raw;
    if (!ReadRawEntry(static_cast<size_t>(info.compressed_size), raw))
        return fail("damaged");
    if (encrypted) {
        ZipCrypto crypto(password);
        crypto.Decode(raw.data(), raw.size());
        raw.erase(raw.begin(), raw.begin() + ZipCrypto::HEADER_SIZE);
    }
    ZipClearData();
    dataSize = static_cast<size_t>(info.uncompressed_size);
    data = new uint8_t[dataSize + 1];
    const long got = Expand(info.compression_method, raw, data, dataSize + 1);
    if (got < 0 || static_cast<size_t>(got) != dataSize) {
        Trace("ReadError");
        ZipClearData();
        return fail("wrong password or damaged");
    }
    // A wrong password can still expand to the right length (a stored entry
    // always does): the checksum tells.
    if (crc32(0L, data, static_cast<uInt>(dataSize)) != info.crc) {
        Trace(std::string("Zip checksum error ") + entryName);
        ZipClearData();
        return -1;
    }
    return 1;
}

bool iFile::ReadRawEntry(size_t storedSize, std::vector<uint8_t>& raw)
{
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(Zip(zipHandle), &method, &level, 1) != UNZ_OK)
        return false;
    raw.resize(storedSize);
    const int read = raw.empty() ? 0 : unzReadCurrentFile(Zip(zipHandle), raw.data(), static_cast<unsigned>(raw.size()));
    unzCloseCurrentFile(Zip(zipHandle));
    return read >= 0 && static_cast<size_t>(read) == raw.size();
}

long iFile::Expand(unsigned long method, std::vector<uint8_t>& raw, uint8_t* out, size_t room)
{
    if (method == 0) {
        if (raw.size() > room)
            return -1;
        std::memcpy(out, raw.data(), raw.size());
        return static_cast<long>(raw.size());
    }
    if (method != Z_DEFLATED)
        return -1;
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return -1;
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out;
    z.avail_out = static_cast<uInt>(room);
    const int r = inflate(&z, Z_FINISH);
    const long produced = static_cast<long>(z.total_out);
    inflateEnd(&z);
    return r == Z_STREAM_END ? produced : -1;
}

int iFile::ZipClearData()
{
    delete[] data;
    data = nullptr;
    return 1;
}

int iFile::ZipCloze()
{
    if (zipHandle != nullptr)
        unzClose(Zip(zipHandle));
    zipHandle = nullptr;
    archiveSize = 0;
    return 1;
}

// ---- files and folders ----------------------------------------------------

bool iFile::CheckFileExist(const char* path) const
{
    struct stat st;
    return path != nullptr && ::stat(path, &st) == 0;
}

int iFile::CreateNewEmptyFile(const char* path) const
{
    if (!CheckFileExist(path))
        return 1;
    std::FILE* f = std::fopen(path, "r+");
    if (f == nullptr)
        return 1;
    const int truncated = ::ftruncate(::fileno(f), 0);
    std::fclose(f);
    return truncated == 0 ? 0 : 1;
}

char* iFile::FileRead(const char* path) const
{
    if (path == nullptr)
        return nullptr;
    if (!CheckFileExist(path)) {
        std::FILE* f = std::fopen(path, "wb");
        if (f == nullptr)
            return nullptr;
        std::fclose(f);
    }
    bool opened = false;
    const std::string content = ReadAll(path, &opened);
    return opened ? CopyString(content) : nullptr;
}

int iFile::FileDel(const char* path) const
{
    if (path == nullptr || IsFolder(path) || !CheckFileExist(path))
        return 1;
    return std::remove(path) == 0 ? 0 : 1;
}

bool iFile::DirDel(const char* path) const
{
    if (path == nullptr)
        return false;
    DIR* dir = ::opendir(path);
    if (dir == nullptr)
        return false;
    bool ok = true;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        const std::string child = std::string(path) + "/" + e->d_name;
        if (IsFolder(child)) {
            ok = DirDel(child.c_str());
        } else {
            // Read-only files go too, as they would on the original platform.
            struct stat st;
            if (::lstat(child.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
                ::chmod(child.c_str(), st.st_mode | S_IWUSR);
            ok = ::unlink(child.c_str()) == 0;
        }
        if (!ok)
            break;
    }
    ::closedir(dir);
    return ok && ::rmdir(path) == 0;
}

int iFile::CreateDir(const char* path) const
{
    if (path == nullptr)
        return 2;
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
    return path != nullptr && ::chdir(path) == 0 ? 0 : 1;
}

QALVECPTR<char*>* iFile::FindDir(const char* dir, const char* pattern, int mode) const
{
    if (dir == nullptr || pattern == nullptr || (mode != 0 && mode != 1))
        return nullptr;
    std::string base = dir;
    if (base.empty() || base.back() != '/')
        base += '/';
    if (base.size() + std::strlen(pattern) >= 260)
        return nullptr;
    DIR* d = ::opendir(base.c_str());
    if (d == nullptr)
        return nullptr;
    QALVECPTR<char*>* head = nullptr;
    int index = 0;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (::fnmatch(pattern, e->d_name, FNM_PERIOD) != 0)
            continue;
        if (mode == 1 && !IsFolder(base + e->d_name))
            continue;
        head = new QALVECPTR<char*>{index++, CopyString(e->d_name), head};
    }
    ::closedir(d);
    return head;
}

// Appending never touches what is already there, so the log is the one file
// not rewritten through AtomicFile: a crash costs at most the last line.
int iFile::WriteInFileBack(const char* path, const char* text) const
{
    std::FILE* f = path != nullptr ? std::fopen(path, "ab+") : nullptr;
    if (f == nullptr)
        return 1;
    std::fseek(f, 0, SEEK_END);
    if (std::ftell(f) > 0)
        std::fputc('\n', f);
    std::fputs(text != nullptr ? text : "", f);
    std::fclose(f);
    return 0;
}

int iFile::WriteInFileFirst(const char* path, const char* text) const
{
    if (path == nullptr)
        return 1;
    bool opened = false;
    const std::string old = ReadAll(path, &opened);
    std::string content = text != nullptr ? text : "";
    if (!old.empty())
        content += '\n' + old;
    return AtomicFile::Write(path, content) ? 0 : 1;
}

int iFile::SaveData(const char* path, const void* record, int size, std::string* error) const
{
    if (path == nullptr || size < 0)
        return 1;
    const auto* bytes = static_cast<const uint8_t*>(record);
    std::string encoded;
    encoded.reserve(static_cast<size_t>(size) + 16);
    for (int i = 0; i < size; ++i) {
        if (bytes[i] == 0x0A)
            encoded.push_back(0x0D);
        encoded.push_back(static_cast<char>(bytes[i]));
    }
    return AtomicFile::Write(path, encoded, error) ? 0 : 1;
}

int iFile::LoadData(const char* path, void* record, int size) const
{
    bool opened = false;
    const std::string raw = path != nullptr ? ReadAll(path, &opened) : std::string();
    if (!opened)
        return 1;
    DecodeRecord(raw, record, size);
    return 0;
}

int iFile::DecodeRecord(const std::string& stored, void* record, int size)
{
    // 0x1A is data here: a record (a score, say) may hold that byte.
    auto* out = static_cast<uint8_t*>(record);
    int n = 0;
    for (size_t i = 0; i < stored.size() && n < size; ++i) {
        if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')
            continue;
        out[n++] = static_cast<uint8_t>(stored[i]);
    }
    return n;
}

bool iFile::fOpenURL(const char* target) const
{
    if (target == nullptr || target[0] == '\0')
        return false;
    // The target is one argument to the opener, never a shell command line.
    char opener[] = "xdg-open";
    std::string arg = target;
    char* argv[] = {opener, arg.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0)
        return false;
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

// ---- text log ---------------------------------------------------------------

void iFile::LogInit(const char* name, const char* dir)
{
    delete[] logFile;
    logFile = CopyString(std::string(name != nullptr ? name : "") + ".log");
    if (dir != nullptr)
        SetCurrentDir(dir);
    delete[] logDir;
    logDir = CopyString(dir != nullptr ? std::string(dir) : std::string(GetCurrentDir()));
    if (logReady)
        return;
    logReady = 1;
    CreateNewEmptyFile(logFile);
    WriteInFileBack(logFile, "Init");
}

int iFile::LogLine(const std::string& line, bool back)
{
    if (!logReady)
        return 1;
    const std::string path = std::string(logDir) + "/" + logFile;
    if (back)
        WriteInFileBack(path.c_str(), line.c_str());
    else
        WriteInFileFirst(path.c_str(), line.c_str());
    return 0;
}

int iFile::Log(const char* text, bool back) { return LogLine(text != nullptr ? text : "", back); }

int iFile::Log(int n, bool back) { return LogLine(std::to_string(n), back); }

int iFile::Log(float f, bool back)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(f));
    return LogLine(buf, back);
}

int iFile::Log(const char* a, const char* b, bool back)
{
    return LogLine(std::string(a != nullptr ? a : "") + "\t" + (b != nullptr ? b : ""), back);
}

int iFile::Log(const char* a, int n, bool back)
{
    return LogLine(std::string(a != nullptr ? a : "") + "\t" + std::to_string(n), back);
}

int iFile::Log(const char* a, float f, bool back)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(f));
    return LogLine(std::string(a != nullptr ? a : "") + "\t" + buf, back);
}

} // namespace QAL
