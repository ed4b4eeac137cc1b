#include "ST/app/GameLock.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ST/core/Trace.h"

namespace QAL {

GameLock::GameLock(std::string f) : folder(std::move(f)) {}

GameLock::~GameLock()
{
    if (thread.joinable()) {
        const char stop = 1;
        if (::write(stopPipe[1], &stop, 1) < 0)
            Trace("The game lock's listener was not told to stop");
        thread.join();
    }
    for (int d : {listener, stopPipe[0], stopPipe[1], fd})
        if (d >= 0)
            ::close(d);
}

GameLock::STATE GameLock::Take()
{
    fd = ::open(Path().c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        Trace("No game lock (" + Path() + ": " + std::strerror(errno) + "): a second copy would not be stopped");
        return NOT_TAKEN;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Trace("No game lock (" + Path() + " is not a regular file): a second copy would not be stopped");
        return NOT_TAKEN;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return TAKEN;
    const int why = errno;
    if (why == EWOULDBLOCK)
        return BUSY;
    Trace(std::string("No game lock (") + std::strerror(why) + "): a second copy would not be stopped");
    return NOT_TAKEN;
}

bool GameLock::Address(sockaddr_un& address, unsigned& length) const
{
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    // An abstract name: nothing in the folder, and gone with its process.
    const int n = std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "kusochki-%u-%llx-%llx",
                                static_cast<unsigned>(::getuid()), static_cast<unsigned long long>(st.st_dev),
                                static_cast<unsigned long long>(st.st_ino));
    length = static_cast<unsigned>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(n));
    return n > 0;
}

bool GameLock::AskToShow() const
{
    sockaddr_un address;
    unsigned length = 0;
    if (!Address(address, length))
        return false;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool heard = ::connect(s, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(s);
    return heard;
}

void GameLock::Listen(std::function<void()> asked)
{
    sockaddr_un address;
    unsigned length = 0;
    if (thread.joinable() || !Address(address, length))
        return;
    listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 4) != 0 || ::pipe2(stopPipe, O_CLOEXEC) != 0) {
        Trace(std::string("A second copy cannot ask for this window: ") + std::strerror(errno));
        return;
    }
    thread = std::thread([this, asked = std::move(asked)] { Serve(asked); });
}

void GameLock::Serve(const std::function<void()>& asked) const
{
    for (;;) {
        pollfd waits[2] = {{listener, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waits[1].revents != 0)
            return;
        const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            continue;
        ::close(c);
        asked();
    }
}

} // namespace QAL
