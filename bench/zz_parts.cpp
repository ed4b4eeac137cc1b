#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <epoxy/gl.h>
#include "BenchGame.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/GAMETOOLS.h"
using Clock = std::chrono::steady_clock;
static double Ms(Clock::time_point a) { return std::chrono::duration<double, std::milli>(Clock::now() - a).count(); }
int main()
{
    return WithGame(1920, 1080, [](QAL::ST_GAME& game) {
        const std::string path = WriteBenchPicture(848, 477, "setup");
        GAME::PUZZLE_PIECES_SYSTEM engine;
        engine.Init(path.c_str(), 3, 1080 - 300, nullptr, false, 0.0f, 0);
        engine.stage = GAME::PUZZLE_PIECES_SYSTEM::STAGE_PREVIEW;
        for (int count : {3, 15, 25}) {
            double tOpt = 0, tGrid = 0, tGrid3 = 0, tFrame = 0;
            for (int i = 0; i < 10; ++i) {
                auto a = Clock::now();
                engine.SetOptions(count, 0.3f, false, 0);
                tOpt += Ms(a);
                a = Clock::now();
                engine.DrawGrid(static_cast<unsigned long>(-1), 0, 0);
                tGrid += Ms(a);
                a = Clock::now();
                engine.DrawGrid3px(static_cast<unsigned long>(-1));
                tGrid3 += Ms(a);
                a = Clock::now();
                if (game.gfx.BeginFrame() == 0) {
                    game.gfx.EndFrame();
                    game.gfx.BeginPostFrame();
                    engine.Render(0);
                    game.gfx.EndPostFrame();
                }
                glFinish();
                tFrame += Ms(a);
                engine.SetOptions(count - 1, 0.3f, false, 0);
            }
            std::printf("%d: opt %.2f grid %.2f grid3 %.2f frame %.2f\n", count, tOpt / 10, tGrid / 10, tGrid3 / 10, tFrame / 10);
        }
        std::filesystem::remove(path);
    });
}
