// What the game costs while nothing happens and while the mouse moves, and
// how soon a frame shows an input. The game runs as the binary runs it
// (GAME::StartUp: real loader, callbacks, loop and pacing) in the game folder
// of the build, on a 1920 x 1080 display (see BenchDisplay.h); a watcher
// thread plays the player:
// - CPU seconds per minute of the whole process over a few seconds of each
//   state: the book with the mouse still, the book while the mouse moves,
//   paused (the window lost its focus), a puzzle of about 300 pieces in play
//   with the mouse still and while the mouse moves; with the frames drawn
//   per second in each;
// - input to frame: a mouse move pushed into SDL's queue (as the platform
//   queues one; the loop is woken as by real input) at a random moment, to
//   the return of the buffer swap of the first frame drawn with the new
//   pointer position; with that frame's own work (from its update to the
//   swap's return), which the latency includes.
// The frames are seen through the buffer swap, which this program wraps
// (SDL_GL_SwapWindow below), and the game's update callback; the watcher
// reaches the game's objects only from the main thread, between frames.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include "BenchDisplay.h"
#include "BenchShort.h"
#include "GAME/app/StartUp.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/app/ST_GAME.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The main thread's frames as the watcher sees them, and the watcher's way
// onto the main thread.
class FrameWatch {
public:
    int (*gameUpdate)() = nullptr;  // the game's own update callback, wrapped

    // Main thread: the game's update of a frame begins.
    void FrameStarted() { frameStart = Clock::now(); }

    // Main thread: a frame's buffer swap returned.
    void FrameShown()
    {
        const Clock::time_point now = Clock::now();
        const std::lock_guard<std::mutex> lock(mutex);
        ++frames;
        if (probe.armed && ShowsProbe()) {
            probe.armed = false;
            probe.shown = now;
            probe.work = frameStart != Clock::time_point{} ? now - frameStart : Clock::duration{-1};
            changed.notify_all();
        }
        frameStart = {};
    }

    // Main thread, where the loop takes its events (between frames, drawn
    // or not): the watcher's tasks.
    void RunTasks()
    {
        std::vector<std::function<void()>> due;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            due.swap(tasks);
        }
        if (due.empty())
            return;
        for (auto& task : due)
            task();
        const std::lock_guard<std::mutex> lock(mutex);
        tasksDone += static_cast<long>(due.size());
        changed.notify_all();
    }

    // Watcher: runs task on the main thread when the loop next takes its
    // events (an event of no meaning to the game wakes it) and waits for it.
    bool OnMainThread(std::function<void()> task)
    {
        std::unique_lock<std::mutex> lock(mutex);
        tasks.push_back(std::move(task));
        const long wanted = tasksDone + static_cast<long>(tasks.size());
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
        return changed.wait_for(lock, 30s, [&] { return tasksDone >= wanted; });
    }

    long Frames()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return frames;
    }

    // Watcher: a move of the pointer to (x, y) in the window is about to be
    // pushed; the first frame drawn with the game's pointer there shows it.
    void Arm(int x, int y)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        probe = {};
        probe.x = x;
        probe.y = y;
        probe.armed = true;
    }

    // Watcher: the time of the frame that showed the move, and its work;
    // false when none came within a second.
    bool WaitShown(Clock::time_point* shown, Clock::duration* work)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, 1s, [&] { return !probe.armed; })) {
            probe.armed = false;
            return false;
        }
        *shown = probe.shown;
        *work = probe.work;
        return true;
    }

private:
    struct PROBE {
        bool armed = false;
        int x = 0, y = 0;  // window pixels
        Clock::time_point shown{};
        Clock::duration work{};
    };
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    std::mutex mutex;
    std::condition_variable changed;
    long frames = 0;
    long tasksDone = 0;
    std::vector<std::function<void()>> tasks;
    PROBE probe;
    Clock::time_point frameStart{};  // main thread only

    // The pointer as the game's input had it while the frame was made.
    bool ShowsProbe() const
    {
        const JST::iPOINT p = QAL::TheGame()->gfx.adapt.ToLogical(probe.x, probe.y);
        return QAL::TheGame()->input.GetMouseX() == p.x && QAL::TheGame()->input.GetMouseY() == p.y;
    }
};

// The watch the wrapped SDL calls and update callback report to. They have
// no room for a pointer of ours, so this one file-local pointer is it.
FrameWatch* frameWatch = nullptr;

int TimedUpdate()
{
    frameWatch->FrameStarted();
    return frameWatch->gameUpdate != nullptr ? frameWatch->gameUpdate() : 0;
}

template <typename F>
F Real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Every frame the game draws ends here: the real swap, then the watch.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    real(window);
    if (frameWatch != nullptr)
        frameWatch->FrameShown();
}

// The loop takes its events through these: the watcher's tasks run there.
extern "C" int SDL_PollEvent(SDL_Event* event)
{
    static const auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (frameWatch != nullptr)
        frameWatch->RunTasks();
    return real(event);
}

extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int ms)
{
    static const auto real = Real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    const int r = real(event, ms);
    if (frameWatch != nullptr)
        frameWatch->RunTasks();
    return r;
}

extern "C" int SDL_WaitEvent(SDL_Event* event)
{
    static const auto real = Real<int (*)(SDL_Event*)>("SDL_WaitEvent");
    const int r = real(event);
    if (frameWatch != nullptr)
        frameWatch->RunTasks();
    return r;
}

namespace {

const std::chrono::milliseconds kWindow = BenchSize(5000ms, 300ms);   // of each measured state
// Before it: the cursor's trail, left by the last move, fades for a few
// seconds, and drawing on demand keeps frames coming while it does.
const std::chrono::milliseconds kSettle = BenchSize(6000ms, 100ms);
const int kLatencySamples = BenchSize(40, 3);
const int kPlayPieces = BenchSize(300, 12);
const std::chrono::milliseconds kMouseEvery = 8ms;  // a 125 Hz mouse

double ProcessCpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

struct COST {
    double cpuPerMinute = -1.0;  // s/min
    double fps = -1.0;
};

void Push(SDL_Event e) { SDL_PushEvent(&e); }

void PushWindowEvent(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    Push(e);
}

void PushKey(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
    std::this_thread::sleep_for(100ms);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Push(e);
}

class Player {
public:
    std::string screen;  // the logical screen, "<w>x<h>"

    explicit Player(FrameWatch& watch) : watch(watch) {}

    bool WaitForLoading()
    {
        bool started = false;
        for (int i = 0; i < 120000; ++i) {
            const QAL::ST_GAME* game = QAL::TheGame();
            const int stage = game != nullptr ? game->loadingStage.load() : 0;
            started = started || stage > 0;
            if (started && stage == 0)
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // The frame timing hooked in, the window's size learnt, and the first
    // start's player window closed as a player does, with Escape.
    bool Begin()
    {
        if (!watch.OnMainThread([this] {
                watch.gameUpdate = QAL::TheGame()->updFunc;
                QAL::TheGame()->updFunc = &TimedUpdate;
                SDL_GetWindowSize(QAL::TheGame()->GetWindow(), &windowW, &windowH);
                screen = std::to_string(QAL::TheGame()->GetScreenWidth()) + "x" + std::to_string(QAL::TheGame()->GetScreenHeight());
                windowId = SDL_GetWindowID(QAL::TheGame()->GetWindow());
            }))
            return false;
        for (int attempt = 0; attempt < 10 && PlayerWindowOpen(); ++attempt) {
            PushKey(SDLK_ESCAPE);
            std::this_thread::sleep_for(200ms);
        }
        MoveTo(windowW / 2, windowH / 2);
        return BookClear();
    }

    COST Still()
    {
        std::this_thread::sleep_for(kSettle);
        const double cpu = ProcessCpuSeconds();
        const long frames = watch.Frames();
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(kWindow);
        return Cost(cpu, frames, start);
    }

    // The pointer circling the middle of the window at a mouse's rate.
    COST Moving()
    {
        const double cpu = ProcessCpuSeconds();
        const long frames = watch.Frames();
        const Clock::time_point start = Clock::now();
        Clock::time_point next = start;
        for (int i = 0; Clock::now() - start < kWindow; ++i) {
            const double a = i * 0.05;
            MoveTo(windowW / 2 + static_cast<int>(windowW / 5 * std::cos(a)),
                   windowH / 2 + static_cast<int>(windowH / 5 * std::sin(a)));
            next += kMouseEvery;
            std::this_thread::sleep_until(next);
        }
        return Cost(cpu, frames, start);
    }

    struct LATENCY {
        double medianMs = -1.0, maxMs = -1.0, workMs = -1.0;
        int missed = 0;
    };

    // Single moves after a still while, each at a random moment of the
    // frame interval, to the frame that shows them.
    LATENCY InputToFrame()
    {
        std::mt19937 random(20270104);
        std::uniform_int_distribution<int> phase(0, 40);
        std::vector<double> latencies, works;
        LATENCY result;
        for (int i = 0; i < kLatencySamples; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100 + phase(random)));
            const int x = windowW / 2 + (i % 2 == 0 ? 37 : -37), y = windowH / 2 + (i % 2 == 0 ? 23 : -23);
            watch.Arm(x, y);
            const Clock::time_point pushed = Clock::now();
            MoveTo(x, y);
            Clock::time_point shown;
            Clock::duration work;
            if (!watch.WaitShown(&shown, &work)) {
                ++result.missed;
                continue;
            }
            latencies.push_back(Millis(shown - pushed));
            works.push_back(Millis(work));
        }
        if (!latencies.empty()) {
            result.medianMs = Median(latencies);
            result.maxMs = *std::max_element(latencies.begin(), latencies.end());
            result.workMs = Median(works);
        }
        return result;
    }

    // A picture of the book cut into about `pieces` pieces, started as the
    // play button starts it, with the help pages off; true once it is in
    // play and its pieces have flown in.
    bool StartPuzzle(int pieces, size_t* count)
    {
        bool started = false;
        watch.OnMainThread([&] {
            GAME::PUZZLE& p = *puzzle;
            p.profile->GetSettings()->showFaq = false;
            FRAME_CHOISE_GROUP* group = p.PageGroup();
            FRAME* frame = group != nullptr ? group->SelectedFrame() : nullptr;
            if (frame == nullptr)
                return;
            frame->shortSide = frame->GetMinFromCount(pieces);
            p.StartNow();
            started = p.engine != nullptr;
        });
        if (!started)
            return false;
        bool playing = false;
        for (int i = 0; i < 600 && !playing; ++i) {
            std::this_thread::sleep_for(50ms);
            watch.OnMainThread([&] {
                const GAME::PUZZLE_PIECES_SYSTEM* e = puzzle->engine.get();
                playing = e != nullptr && e->Stage() == GAME::PUZZLE_PIECES_SYSTEM::STAGE_PLAY;
                *count = e != nullptr ? e->board.pieces.size() : 0;
            });
        }
        // The pieces fly in to their places first.
        std::this_thread::sleep_for(BenchSize(2500ms, 300ms));
        return playing;
    }

private:
    FrameWatch& watch;
    int windowW = 1024, windowH = 768;
    Uint32 windowId = 0;

    static double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    COST Cost(double cpuBefore, long framesBefore, Clock::time_point start)
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        COST c;
        c.cpuPerMinute = (ProcessCpuSeconds() - cpuBefore) * 60.0 / seconds;
        c.fps = static_cast<double>(watch.Frames() - framesBefore) / seconds;
        return c;
    }

    // Nothing over the book: no window, question, help page or notice.
    bool BookClear()
    {
        bool clear = false;
        watch.OnMainThread([&] {
            const GAME::PUZZLE& p = *puzzle;
            clear = p.mode == GAME::PUZZLE::MODE_BOOK && !p.PlayersWindow() && !p.QuitQuestion() && !p.HelpScreen() &&
                    !p.Notice() && !p.OptionsWindow() && !p.SettingsWindow() && !p.LeaderBoard() && !p.ScoreBoard() &&
                    !p.TrophyPanel();
        });
        if (!clear)
            std::fprintf(stderr, "bench_idle: something is open over the book\n");
        return clear;
    }

    bool PlayerWindowOpen()
    {
        bool open = true;
        watch.OnMainThread([&] { open = puzzle != nullptr && puzzle->PlayersWindow() != nullptr; });
        return open;
    }

    void MoveTo(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
};

struct FIGURES {
    COST bookStill, bookMoving, paused, playStill, playMoving;
    Player::LATENCY bookLatency, playLatency;
    size_t pieces = 0;
    std::string screen;
    bool book = false, play = false;
};

void Watch(FrameWatch* watch, FIGURES* f)
{
    Player player(*watch);
    if (player.WaitForLoading() && player.Begin()) {
        f->book = true;
        f->screen = player.screen;
        f->bookStill = player.Still();
        f->bookMoving = player.Moving();
        f->bookLatency = player.InputToFrame();
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        f->paused = player.Still();
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (player.StartPuzzle(kPlayPieces, &f->pieces)) {
            f->play = true;
            f->playStill = player.Still();
            f->playMoving = player.Moving();
            f->playLatency = player.InputToFrame();
        }
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
}

void PrintCost(const std::string& name, const std::string& screen, const COST& c)
{
    std::printf("bench: %s_cpu_%s %.2f s/min\n", name.c_str(), screen.c_str(), c.cpuPerMinute);
    std::printf("bench: %s_fps_%s %.1f fps\n", name.c_str(), screen.c_str(), c.fps);
}

void PrintLatency(const std::string& name, const std::string& screen, const Player::LATENCY& l)
{
    std::printf("bench: input_to_frame_%s_%s %.1f ms\n", name.c_str(), screen.c_str(), l.medianMs);
    std::printf("bench: input_to_frame_%s_%s_max %.1f ms\n", name.c_str(), screen.c_str(), l.maxMs);
    std::printf("bench: input_to_frame_%s_frame_work_%s %.1f ms\n", name.c_str(), screen.c_str(), l.workMs);
    if (l.missed > 0)
        std::fprintf(stderr, "bench_idle: %d moves in the %s were never shown within a second\n", l.missed,
                     name.c_str());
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

    FrameWatch watch;
    frameWatch = &watch;
    FIGURES f;
    std::thread watcher(Watch, &watch, &f);
    const char* const args[] = {"kusochki", "--data-dir", game.c_str()};
    GAME::StartUp(3, args);
    watcher.join();
    frameWatch = nullptr;

    std::fflush(stdout);
    dup2(out, STDOUT_FILENO);
    fs::remove_all(profile);
    const std::string& screen = f.screen;
    if (f.book) {
        PrintCost("idle_menu", screen, f.bookStill);
        PrintCost("mouse_moving_menu", screen, f.bookMoving);
        PrintLatency("menu", screen, f.bookLatency);
        std::printf("bench: paused_cpu_%s %.2f s/min\n", screen.c_str(), f.paused.cpuPerMinute);
    }
    if (f.play) {
        const std::string play = "play_" + std::to_string(f.pieces) + "_pieces";
        PrintCost("idle_" + play, screen, f.playStill);
        PrintCost("mouse_moving_" + play, screen, f.playMoving);
        PrintLatency(play, screen, f.playLatency);
    }
    if (!f.book)
        std::fprintf(stderr, "bench_idle: the game never showed its book\n");
    else if (!f.play)
        std::fprintf(stderr, "bench_idle: the puzzle never came into play\n");
    return f.book && f.play ? 0 : 1;
}
