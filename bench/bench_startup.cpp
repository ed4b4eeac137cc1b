// Start-up of the real game binary: milliseconds from starting the process
// to the end of loading (the loader's "Init Complete" trace line), and the
// CPU time spent until then, and the peak resident memory of the whole run
// (the child's ru_maxrss), warm at 1920 x 1080; then the same start with a
// damaged font pack, whose every entry claims 4 GB stored and expanded: its
// peak memory shows what such a pack costs; and milliseconds to the first
// drawn frame of the book (its "Book shown" trace line) at 1024 x 768. See
// BenchDisplay.h for the screens. The first run at each size writes the
// default game.xml and warms the caches and is not counted. Each run is then
// closed like a window (SIGTERM becomes SDL_QUIT).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchDisplay.h"
#include "BenchShort.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Run {
    double loadedMs = -1.0;
    double cpuMs = -1.0;
    double peakMiB = -1.0;
    std::string screen;  // "w h" as the game traced it
};

// User plus system time of a running process, in ms.
double ProcessCpuMs(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind(')') == std::string::npos)
        return -1.0;
    // Fields after the command name, which is in parentheses.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoul(field);
        if (i == 15)
            stime = std::stoul(field);
    }
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Run StartOnce(const fs::path& game, const fs::path& profile, const std::string& marker)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("XDG_DATA_HOME", profile.c_str(), 1);
        if (chdir(game.c_str()) != 0)
            _exit(127);
        // Named, or the executable's own folder would be read: a linked copy
        // of the game resolves to the real one.
        execl("./kusochki", "kusochki", "--data-dir", ".", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    // A game that never finishes loading is given up after half a minute.
    const auto deadline = start + std::chrono::seconds(30);
    std::string pending;
    char chunk[4096];
    while (run.loadedMs < 0 && Clock::now() < deadline) {
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        pending.append(chunk, static_cast<size_t>(n));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string text = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (text.rfind("System reset", 0) == 0 && text.find("complete") == std::string::npos)
                run.screen = text.substr(12);
            if (text == marker) {
                run.loadedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                run.cpuMs = ProcessCpuMs(child);
                break;
            }
        }
    }
    kill(child, SIGTERM);
    close(out[0]);
    rusage usage{};
    if (wait4(child, nullptr, 0, &usage) == child)
        run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

// The game folder again, linked, but with a copy of the font pack whose
// entries' size fields (local and central headers) all say 4 GB.
bool MakeDamagedGame(const fs::path& game, const fs::path& damaged)
{
    fs::create_directories(damaged / "DATA");
    for (const fs::directory_entry& e : fs::directory_iterator(game))
        if (e.path().filename() != "DATA")
            fs::create_symlink(e.path(), damaged / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(game / "DATA"))
        if (e.path().filename() != "fonts")
            fs::create_symlink(e.path(), damaged / "DATA" / e.path().filename());
    std::ifstream in(game / "DATA" / "fonts", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stored and the expanded size, where each header keeps them.
    const struct {
        const char* signature;
        size_t sizesAt;
    } headers[] = {{"PK\x03\x04", 18}, {"PK\x01\x02", 20}};
    int damagedEntries = 0;
    for (const auto& h : headers)
        for (size_t at = bytes.find(h.signature); at != std::string::npos; at = bytes.find(h.signature, at + 4))
            if (at + h.sizesAt + 8 <= bytes.size()) {
                bytes.replace(at + h.sizesAt, 8, std::string(8, '\xFF'));
                ++damagedEntries;
            }
    std::ofstream(damaged / "DATA" / "fonts", std::ios::binary) << bytes;
    return damagedEntries > 0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1.0 : v[v.size() / 2];
}

struct Figures {
    std::vector<double> loaded, cpu, peak;
    std::string screen;
};

// Seven warm starts after one uncounted one, on a private display (one
// start alone in the short mode).
Figures Measure(const fs::path& game, int w, int h, const std::string& marker, int runs = 7)
{
    runs = BenchSize(runs, 1);
    BenchDisplay display(w, h);
    const fs::path profile = fs::temp_directory_path() / ("kusochki-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(profile);
    if (!BenchShort())
        StartOnce(game, profile, marker);
    Figures f;
    for (int i = 0; i < runs; ++i) {
        const Run run = StartOnce(game, profile, marker);
        if (run.loadedMs < 0)
            continue;
        f.loaded.push_back(run.loadedMs);
        f.cpu.push_back(run.cpuMs);
        f.peak.push_back(run.peakMiB);
        f.screen = run.screen;
    }
    fs::remove_all(profile);
    std::replace(f.screen.begin(), f.screen.end(), ' ', 'x');
    return f;
}

} // namespace

int main()
{
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
    if (!fs::exists(game / "kusochki")) {
        std::fprintf(stderr, "bench_startup: no game in %s\n", game.c_str());
        return 1;
    }
    const Figures loaded = Measure(game, 1920, 1080, "Init Complete");
    const fs::path damagedGame = fs::temp_directory_path() / ("kusochki-bench-damaged-" + std::to_string(getpid()));
    Figures damaged;
    if (MakeDamagedGame(game, damagedGame))
        damaged = Measure(damagedGame, 1920, 1080, "Init Complete", 3);
    fs::remove_all(damagedGame);
    const Figures book = Measure(game, 1024, 768, "Book shown");
    if (loaded.loaded.empty() || book.loaded.empty()) {
        std::fprintf(stderr, "bench_startup: the game never finished loading\n");
        return 1;
    }
    const std::string& screen = loaded.screen;
    std::printf("bench: startup_loaded_%s %.0f ms\n", screen.c_str(), Median(loaded.loaded));
    std::printf("bench: startup_loaded_%s_max %.0f ms\n", screen.c_str(),
                *std::max_element(loaded.loaded.begin(), loaded.loaded.end()));
    std::printf("bench: startup_cpu_%s %.0f ms\n", screen.c_str(), Median(loaded.cpu));
    std::printf("bench: startup_peak_rss_%s %.1f MiB\n", screen.c_str(), Median(loaded.peak));
    if (!damaged.peak.empty())
        std::printf("bench: startup_peak_rss_damaged_font_pack_%s %.1f MiB\n", screen.c_str(), Median(damaged.peak));
    else
        std::fprintf(stderr, "bench_startup: the game with a damaged font pack never finished loading\n");
    std::printf("bench: startup_book_%s %.0f ms\n", book.screen.c_str(), Median(book.loaded));
    std::printf("bench: startup_book_cpu_%s %.0f ms\n", book.screen.c_str(), Median(book.cpu));
    return 0;
}
