#pragma once
// A display for benchmarks of the whole game: a private Xvfb screen of the
// given size when Xvfb is installed, else SDL's offscreen driver, whose
// desktop is smaller (the game then runs at the size that driver offers).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

class BenchDisplay {
public:
    BenchDisplay(int w, int h)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
        server = fork();
        if (server == 0) {
            close(fds[0]);
            freopen("/dev/null", "w", stderr);  // its notes about taken displays
            // Xvfb writes its display number to the descriptor once it serves.
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string display;
        char c = 0;
        while (server > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            display += c;
        close(fds[0]);
        if (display.empty()) {
            Stop();
            return;
        }
        name = ":" + display;
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~BenchDisplay() { Stop(); }
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;

    bool IsXvfb() const { return !name.empty(); }

private:
    pid_t server = -1;
    std::string name;

    void Stop()
    {
        if (server <= 0)
            return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = -1;
    }
};
