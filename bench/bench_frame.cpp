// Cost of the frame skeleton: an empty two-pass frame at 1024 x 768 and
// full HD, and the per-frame input ageing.
#include <chrono>
#include <cstdio>

#include <SDL.h>

#include "BenchShort.h"
#include "ST/core/ST_INPUT.h"
#include "ST/gfx/QALGFX.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosPerFrame(int w, int h, int frames)
{
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    double result = -1.0;
    {
        QAL::QALGFX gfx;
        if (window != nullptr && gfx.Init(window) == 0) {
            gfx.SetAdaptScreen(w, h);
            auto frame = [&] {
                gfx.BeginFrame();
                gfx.EndFrame();
                gfx.BeginPostFrame();
                gfx.EndPostFrame();
            };
            for (int i = 0; i < BenchSize(10, 1); ++i)
                frame();
            const auto start = Clock::now();
            for (int i = 0; i < frames; ++i)
                frame();
            result = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
        }
    }
    if (window != nullptr)
        SDL_DestroyWindow(window);
    return result;
}

double NanosPerInputUpdate(int rounds)
{
    QAL::ST_INPUT input;
    input.EventKeyDown(65);
    input.EventMouseLkm(true);
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i)
        input.Update(0);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
}

} // namespace

int main()
{
    // The key trace of EventKeyDown is not what is measured.
    std::printf("bench: empty_frame_1024x768 %.1f us\n", MicrosPerFrame(1024, 768, BenchSize(200, 5)));
    std::printf("bench: empty_frame_1920x1080 %.1f us\n", MicrosPerFrame(1920, 1080, BenchSize(200, 5)));
    std::printf("bench: input_update %.1f ns\n", NanosPerInputUpdate(BenchSize(1000000, 1000)));
    return 0;
}
