#include "ST/files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sstream>
#include <pugixml.hpp>

namespace QAL {
namespace {

// The tests' full disk; every writer thread reads it.
std::atomic<int> fullDisks{0};

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Fail(std::string* error, const std::string& what)
{
    if (error != nullptr)
        *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error)
{
    if (path.empty() || path.back() == '/') {
        errno = EINVAL;
        return Fail(error, "no file name in '" + path + "'");
    }
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error != nullptr)
            *error = "'" + path + "' is " + (S_ISDIR(st.st_mode) ? "a folder" : "not a regular file") + ": not written over";
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file beside '" + path + "'");
    const bool full = fullDisks.load() > 0;
    if (full)
        errno = ENOSPC;
    const bool written = !full && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        errno = written ? errno : savedErrno;
        return Fail(error, "cannot write '" + temp + "'");
    }
    // mkstemp makes 0600; a game file is as readable as any the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        errno = renameErrno;
        return Fail(error, "cannot replace '" + path + "'");
    }
    SyncFolder(FolderOf(path));
    return true;
}

AtomicFile::FULL_DISK::FULL_DISK() { ++fullDisks; }

AtomicFile::FULL_DISK::~FULL_DISK() { --fullDisks; }

bool AtomicFile::WriteXml(const std::string& path, const pugi::xml_document& doc,
                          const char* indent, unsigned flags, std::string* error)
{
    std::ostringstream out;
    doc.save(out, indent, flags, pugi::encoding_utf8);
    return Write(path, out.str(), error);
}

} // namespace QAL
