#pragma once
// One game per player files: a second copy started on the same profile
// folder must not play on it, or each would write its stale record over
// what the other kept. The lock is an flock on a file of that folder; it
// goes with its process, so a crash never leaves it behind. The holder
// also listens for a second copy asking it to show its window.
#include <functional>
#include <string>
#include <thread>

struct sockaddr_un;

namespace QAL {

class GameLock {
public:
    static constexpr const char* NAME = "game.lock";
    enum STATE {
        TAKEN,      // this process holds it
        BUSY,       // another process does
        NOT_TAKEN,  // no lock can be had here (traced): the game goes on unguarded
    };

    // folder ends in "/" and exists.
    explicit GameLock(std::string folder);
    ~GameLock();
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

    // The lock file is made when missing and never written: the lock lives
    // on the file itself, which must therefore never be replaced.
    STATE Take();
    // A second copy asks the holder to show its window; true when the
    // holder heard.
    bool AskToShow() const;
    // The holder: from now on, each ask calls asked on a thread of the lock's own.
    void Listen(std::function<void()> asked);

private:
    std::string folder;
    int fd = -1;
    int listener = -1;
    int stopPipe[2] = {-1, -1};
    std::thread thread;

    std::string Path() const { return folder + NAME; }
    // Named after the lock file itself: two profile folders never share it.
    bool Address(sockaddr_un& address, unsigned& length) const;
    void Serve(const std::function<void()>& asked) const;
};

} // namespace QAL
