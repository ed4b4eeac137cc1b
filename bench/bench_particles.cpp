// Cost of the particle emitter's simulation, per particle: making one
// (one allocation each) and one update step of a large live list.
#include <chrono>
#include <cstdio>

#include "BenchGame.h"
#include "BenchShort.h"
#include "ST/gfx/PARTIC.h"

namespace {

using Clock = std::chrono::steady_clock;

double NanosecondsSince(Clock::time_point start, int per)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / per;
}

} // namespace

int main()
{
    // The emitter takes its texture from the bound application's renderer.
    return WithGame(64, 64, [](QAL::ST_GAME& game) {
        game.timer.delta = 1.0f / 60.0f;
        QAL::PARTIC emitter(nullptr, QAL::JENUM::IMGTYPE_DEFAULT, 0);
        emitter.SetType(QAL::JP_DRIFT);
        emitter.tpl.life = 1.0e6f;  // nobody dies while measured

        const int count = BenchSize(200000, 2000);
        auto start = Clock::now();
        emitter.ShootAt(count, 512, 384);
        std::printf("bench: particle_make %.1f ns\n", NanosecondsSince(start, count));

        const int steps = BenchSize(50, 3);
        start = Clock::now();
        for (int i = 0; i < steps; ++i)
            emitter.Update(0, 0.0f);
        std::printf("bench: particle_update %.1f ns\n", NanosecondsSince(start, count * steps));
    });
}
