// The set-up screen while a player drags the piece-count slider, at
// 1920 x 1080 with a baked-size 16:9 picture, for 3, 15 and 25 pieces along
// the short side: the milliseconds from a changed count to the frame that
// shows its grid (built off the frame thread meanwhile, frames going on),
// and the frame thread's own work for the change (the request, taking the
// finished grid into its texture) without drawing. Medians of 15 changes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <epoxy/gl.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void DrawFrame(QAL::ST_GAME& game, GAME::PUZZLE_PIECES_SYSTEM& engine)
{
    if (game.gfx.BeginFrame() == 0) {
        game.gfx.EndFrame();
        game.gfx.BeginPostFrame();
        engine.Render(0);
        game.gfx.EndPostFrame();
    }
    glFinish();
}

} // namespace

int main()
{
    return WithGame(1920, 1080, [](QAL::ST_GAME& game) {
        const std::string path = WriteBenchPicture(848, 477, "setup");
        {
            GAME::PUZZLE_PIECES_SYSTEM engine;
            engine.Init(path.c_str(), nullptr, nullptr, 3, 1080 - 300, false, 0.0f, 0);
            engine.ShowPreview();
            for (const int count : BenchShort() ? std::vector<int>{3} : std::vector<int>{3, 15, 25}) {
                std::vector<double> shown, own;
                for (int i = 0; i < BenchSize(16, 3); ++i) {
                    // Alternate with a neighbouring count so every request changes the grid.
                    const int wanted = i % 2 == 0 ? count : (count == 3 ? 4 : count - 1);
                    const auto start = Clock::now();
                    engine.SetOptions(wanted, 0.3f, false, 0);
                    engine.RequestGrid(static_cast<unsigned long>(-1));
                    double work = Since(start);
                    for (;;) {
                        const auto take = Clock::now();
                        const bool taken = engine.TakeGrid();
                        work += Since(take);
                        DrawFrame(game, engine);
                        if (taken)
                            break;
                    }
                    if (i > 0 && wanted == count) {
                        shown.push_back(Since(start));
                        own.push_back(work);
                    }
                }
                std::printf("bench: setup_count_%d_shown_1920x1080 %.2f ms\n", count, Median(shown));
                std::printf("bench: setup_count_%d_frame_thread_1920x1080 %.2f ms\n", count, Median(own));
            }
        }
        std::filesystem::remove(path);
    });
}
