// The set-up screen while a player drags the piece-count slider: the time
// from a changed count to the preview grid drawn again and shown, at
// 1920 x 1080 with a baked-size 16:9 picture, for 3, 15 and 25 pieces along
// the short side. Median of 15 changes each; every step must fit one frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <epoxy/gl.h>

#include "BenchGame.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    return WithGame(1920, 1080, [](QAL::ST_GAME& game) {
        const std::string path = WriteBenchPicture(848, 477, "setup");
        {
            GAME::PUZZLE_PIECES_SYSTEM engine;
            engine.Init(path.c_str(), 3, 1080 - 300, nullptr, false, 0.0f, 0);
            engine.stage = GAME::PUZZLE_PIECES_SYSTEM::STAGE_PREVIEW;
            for (const int count : {3, 15, 25}) {
                std::vector<double> ms;
                for (int i = 0; i < 16; ++i) {
                    const auto start = Clock::now();
                    // What a changed slider value does, then one frame showing it.
                    engine.SetOptions(count, 0.3f, false, 0);
                    engine.DrawGrid(static_cast<unsigned long>(-1), 1, 0);
                    if (game.gfx.BeginFrame() == 0) {
                        game.gfx.EndFrame();
                        game.gfx.BeginPostFrame();
                        engine.Render(0);
                        game.gfx.EndPostFrame();
                    }
                    glFinish();
                    if (i > 0)
                        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    engine.SetOptions(count == 3 ? 4 : count - 1, 0.3f, false, 0);
                }
                std::printf("bench: setup_count_%d_1920x1080 %.2f ms\n", count, Median(ms));
            }
        }
        std::filesystem::remove(path);
    });
}
