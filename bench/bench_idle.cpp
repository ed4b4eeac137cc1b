// What the game costs while nothing happens: CPU seconds per minute idle
// after loading (a still screen) and paused (the window lost its focus).
// The game runs as the binary runs it (GAME::StartUp, real loader and
// callbacks) in the game folder of the build, on a 1920 x 1080 display (see
// BenchDisplay.h); a watcher thread waits for the end of loading, measures
// the process's CPU time over a few seconds of each state and closes the game.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include "BenchDisplay.h"
#include "GAME/StartUp.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto kWindow = 5s;

double ProcessCpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// CPU seconds the whole process spends per minute over the window.
double CpuPerMinute()
{
    const double before = ProcessCpuSeconds();
    std::this_thread::sleep_for(kWindow);
    const double spent = ProcessCpuSeconds() - before;
    return spent * 60.0 / std::chrono::duration<double>(kWindow).count();
}

void PushWindowEvent(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

bool WaitForLoading()
{
    bool started = false;
    for (int i = 0; i < 60000; ++i) {
        const QAL::ST_GAME* game = QAL::JGAMENAME;
        const int stage = game != nullptr ? game->loadingStage.load() : 0;
        started = started || stage > 0;
        if (started && stage == 0)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

void Watch(double* idle, double* paused)
{
    if (WaitForLoading()) {
        std::this_thread::sleep_for(1s);
        *idle = CpuPerMinute();
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        std::this_thread::sleep_for(500ms);
        *paused = CpuPerMinute();
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace

int main()
{
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
    BenchDisplay display(1920, 1080);
    const fs::path profile = fs::temp_directory_path() / ("kusochki-bench-idle-" + std::to_string(getpid()));
    fs::create_directories(profile);
    setenv("XDG_DATA_HOME", profile.c_str(), 1);
    fs::current_path(game);
    // The game's traces are not what is measured.
    std::fflush(stdout);
    const int out = dup(STDOUT_FILENO);
    std::freopen("/dev/null", "w", stdout);

    double idle = -1.0, paused = -1.0;
    std::thread watcher(Watch, &idle, &paused);
    const char* const args[] = {"kusochki", "--data-dir", game.c_str()};
    GAME::StartUp(3, args);
    watcher.join();

    std::fflush(stdout);
    dup2(out, STDOUT_FILENO);
    fs::remove_all(profile);
    const int w = Game->GetScreenWidth(), h = Game->GetScreenHeight();
    std::printf("bench: idle_menu_cpu_%dx%d %.2f s/min\n", w, h, idle);
    std::printf("bench: paused_cpu_%dx%d %.2f s/min\n", w, h, paused);
    return idle < 0 ? 1 : 0;
}
