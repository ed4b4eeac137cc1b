#pragma once
// A named pipe with no writer, where a reader expects a file: opened or
// read as one, it would wait for ever. WaitsOn runs a call on a thread of
// its own; when the call has not returned within the time allowed, the
// pipe is opened for writing and closed again, which lets any reader go
// on, and the call counts as one that waited.
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct Fifo {
    std::string path;

    explicit Fifo(std::filesystem::path at) : path(at.string())
    {
        std::filesystem::create_directories(at.parent_path());
        made = ::mkfifo(path.c_str(), 0644) == 0;
    }
    bool Made() const { return made; }

    // True when call had to be let go.
    bool WaitsOn(const std::function<void()>& call, std::chrono::milliseconds allowed = std::chrono::seconds(3)) const
    {
        return WaitsOn(path, call, allowed);
    }
    // The same for whatever pipe may lie at path.
    static bool WaitsOn(const std::string& path, const std::function<void()>& call,
                        std::chrono::milliseconds allowed = std::chrono::seconds(3))
    {
        std::packaged_task<void()> task(call);
        std::future<void> done = task.get_future();
        std::thread runner(std::move(task));
        const bool waited = done.wait_for(allowed) != std::future_status::ready;
        while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        runner.join();
        return waited;
    }

private:
    bool made = false;
};
