// Cost of the particle emitter's simulation, per particle: making one
// (one allocation each) and one update step of a large live list.
#include <chrono>
#include <cstdio>

#include "ST/app/ST_GAME.h"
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
    QAL::ST_GAME game;
    game.timer.delta = 1.0f / 60.0f;
    QAL::PARTIC emitter(nullptr, QAL::JENUM::IMGTYPE_DEFAULT, 0);
    emitter.SetType(QAL::JP_DRIFT);
    emitter.tpl.life = 1.0e6f;  // nobody dies while measured

    const int count = 200000;
    auto start = Clock::now();
    emitter.ShootAt(count, 512, 384);
    std::printf("bench: particle_make %.1f ns\n", NanosecondsSince(start, count));

    const int steps = 50;
    start = Clock::now();
    for (int i = 0; i < steps; ++i)
        emitter.Update(0, 0.0f);
    std::printf("bench: particle_update %.1f ns\n", NanosecondsSince(start, count * steps));
    return 0;
}
