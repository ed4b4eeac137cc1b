// The own pictures' tab with 20 new 12-megapixel photographs: the time
// until every thumbnail is on the tab (each photo decoded, scaled to the
// play field and to its thumbnail, both written to the cache), the same
// again from the cache, and what the frame thread spends per frame
// meanwhile (taking finished thumbnails and making their textures).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "../tests/support/Photos.h"
#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/screens/FRAME.h"
#include "ST/files/PACK_SCOPE.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
const int kPhotos = BenchSize(20, 2);
// Sides of a landscape photo: 12 megapixels (a small one in the short mode).
const int kLong = BenchSize(4000, 400);
const int kShort = BenchSize(3000, 300);

double Millis(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct RUN {
    double total = 0;
    double worstFrame = 0;
    double meanFrame = 0;
};

// The frame thread as the book runs it: every 16 ms it takes what is done.
RUN ShowTab(int screenW, int screenH)
{
    GAME::OWN_PICTURES pictures;
    std::vector<std::unique_ptr<FRAME>> frames;
    RUN run;
    int frameCount = 0;
    double frameSum = 0;
    const auto start = Clock::now();
    pictures.Start(screenW, GAME::OWN_PICTURES::FieldHeight(screenH));
    while (static_cast<int>(frames.size()) < kPhotos && Millis(start) < 600000) {
        const auto frame = Clock::now();
        const QAL::PACK_SCOPE plain(nullptr, nullptr);
        for (const auto& r : pictures.Take())
            frames.push_back(std::make_unique<FRAME>(r.thumbFile.c_str(), 0, false));
        const double spent = Millis(frame);
        run.worstFrame = std::max(run.worstFrame, spent);
        frameSum += spent;
        ++frameCount;
        if (static_cast<int>(frames.size()) < kPhotos)
            usleep(static_cast<useconds_t>(std::max(0.0, 16.0 - spent) * 1000));
    }
    run.total = Millis(start);
    run.meanFrame = frameCount > 0 ? frameSum / frameCount : 0;
    return run;
}

} // namespace

int main()
{
    const fs::path root = fs::temp_directory_path() / ("kusochki-bench-pictures-" + std::to_string(getpid()));
    fs::create_directories(root / "data");
    fs::create_directories(root / "cache");
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    const int r = WithGame(1920, 1080, [&](QAL::ST_GAME&) {
        const std::string folder = GAME::OWN_PICTURES::Folder();
        for (int i = 0; i < kPhotos; ++i) {
            const bool portrait = i % 4 == 3;
            MakePhoto(folder + "photo" + std::to_string(100 + i) + ".jpg", portrait ? kShort : kLong,
                      portrait ? kLong : kShort, static_cast<uint32_t>(i));
        }
        const RUN fresh = ShowTab(1920, 1080);
        const RUN cached = ShowTab(1920, 1080);
        std::printf("bench: own_tab_20_new_12mp_photos %.0f ms\n", fresh.total);
        std::printf("bench: own_tab_20_cached_photos %.1f ms\n", cached.total);
        std::printf("bench: own_tab_frame_worst_while_making %.2f ms\n", fresh.worstFrame);
        std::printf("bench: own_tab_frame_mean_while_making %.3f ms\n", fresh.meanFrame);
        std::printf("bench: own_tab_frame_worst_from_cache %.2f ms\n", cached.worstFrame);
    });
    fs::remove_all(root);
    return r;
}
