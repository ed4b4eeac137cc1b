// The random player for a long time: events per second and the resident
// memory at the start, after a minute, every five minutes and at the end.
// KUSOCHKI_SOAK_SECONDS sets the length (30 minutes by default, a second
// in the short mode),
// KUSOCHKI_SOAK_SEED the seed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "BenchShort.h"
#include "GameHarness.h"
#include "RandomPlayer.h"
#include "GAME/screens/PUZZLE.h"

namespace {

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Setting(const char* name, double fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtod(text, nullptr) : fallback;
}

} // namespace

int main()
{
    const double seconds = Setting("KUSOCHKI_SOAK_SECONDS", BenchSize(1800.0, 1.0));
    const auto seed = static_cast<uint32_t>(Setting("KUSOCHKI_SOAK_SEED", 20261214.0));
    GameHarness::OPTIONS options;
    options.controller = true;
    GameHarness h(options);
    if (!h.ok || puzzle == nullptr) {
        std::fprintf(stderr, "no game: baked data or GL missing\n");
        return 1;
    }
    h.game.framesPerSecond = 15;
    h.Frames(2);
    RandomPlayer player(h, seed);
    // A first start opens the player window; the random player starts on the book.
    player.CloseEverything();
    std::printf("soak seed %u for %.0f s\n", seed, seconds);
    std::printf("bench: soak_rss_start %.1f MiB\n", ResidentMiB());
    std::fflush(stdout);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    bool minuteShown = false;
    double nextTrend = 300.0;
    double elapsed = 0.0;
    while (elapsed < seconds) {
        player.Event();
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!minuteShown && elapsed >= 60.0) {
            minuteShown = true;
            std::printf("bench: soak_rss_1min %.1f MiB\n", ResidentMiB());
            std::fflush(stdout);
        }
        // The trend between the ends tells a leak from a cache filling up.
        if (elapsed >= nextTrend) {
            std::printf("soak: %.0f s, %.1f MiB, %lld events\n", elapsed, ResidentMiB(), static_cast<long long>(player.events));
            std::fflush(stdout);
            nextTrend += 300.0;
        }
    }
    std::printf("bench: soak_events_per_second %.1f events/s\n", player.events / elapsed);
    std::printf("bench: soak_rss_end %.1f MiB after %.0f s\n", ResidentMiB(), elapsed);
    std::printf("reached: %s\n", player.Summary().c_str());
    const bool closed = player.CloseEverything();
    std::printf("every window closed at the end: %s\n", closed ? "yes" : ("no: " + RandomPlayer::Open()).c_str());
    return closed ? 0 : 1;
}
