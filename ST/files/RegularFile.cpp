#include "ST/files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QAL {
namespace {

RegularFile::STATE Refuse(std::string* why, const std::string& what)
{
    if (why != nullptr)
        *why = what;
    return RegularFile::UNREADABLE;
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Opened without waiting (a pipe with no writer would block the open
// itself), then checked on the descriptor, so nothing can be swapped in
// between.
int OpenRegular(const std::string& path, std::string* why, bool* missing)
{
    *missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *missing = errno == ENOENT || errno == ENOTDIR;
        Refuse(why, Errno("cannot be opened"));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        Refuse(why, folder ? "a folder, not a file" : "not a regular file (a pipe, a device or a socket)");
        return -1;
    }
    return fd;
}

} // namespace

std::FILE* RegularFile::Open(const std::string& path, std::string* why)
{
    bool missing = false;
    const int fd = OpenRegular(path, why, &missing);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        Refuse(why, Errno("cannot be opened"));
        ::close(fd);
    }
    return f;
}

std::string RegularFile::KeepAside(const std::string& path)
{
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".damaged" + std::to_string(n);
        // A link there, even to nothing, is taken too.
        std::error_code error;
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(path, aside, error);
        return error ? std::string() : aside;
    }
    return {};
}

void RegularFile::DropLineEnd(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
}

RegularFile::STATE RegularFile::Read(const std::string& path, std::string& bytes, std::string* why)
{
    return ReadStart(path, std::numeric_limits<size_t>::max(), bytes, why);
}

RegularFile::STATE RegularFile::ReadStart(const std::string& path, size_t most, std::string& bytes, std::string* why)
{
    bytes.clear();
    bool missing = false;
    const int fd = OpenRegular(path, why, &missing);
    if (fd < 0)
        return missing ? MISSING : UNREADABLE;
    char buffer[65536];
    while (bytes.size() < most) {
        const size_t want = std::min(sizeof buffer, most - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const std::string error = Errno("cannot be read");
            ::close(fd);
            bytes.clear();
            return Refuse(why, error);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return READ;
}

} // namespace QAL
