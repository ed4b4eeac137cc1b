#include "ST/core/ST_RANDOM.h"

namespace QAL {

void ST_RANDOM::Seed(float f)
{
    seed = static_cast<uint32_t>(static_cast<int64_t>(f));
}

void ST_RANDOM::Step(unsigned s)
{
    if (s != 0)
        seed = s;
    else
        seed += 1;
    seed = seed * 214013u + 2531011u;
}

int ST_RANDOM::GetRandomI(int a, int b, unsigned s)
{
    Step(s);
    const uint32_t v = seed ^ (seed >> 15);
    const uint32_t range = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    return static_cast<int>(static_cast<uint32_t>(a) + v % range);
}

float ST_RANDOM::GetRandomF(float a, float b, unsigned s)
{
    Step(s);
    const uint32_t u = seed >> 16;
    constexpr float inv = 1.0f / 65535.0f;
    return a + static_cast<float>(u) * inv * (b - a);
}

int ST_RANDOM::Rand(int n)
{
    // Wrapping signed arithmetic, done in unsigned to stay well defined.
    const int32_t t = static_cast<int32_t>(static_cast<uint32_t>(n) * 1103515245u + 12345u);
    const int32_t q = t / 65536;
    return q & 0x7FFF;
}

} // namespace QAL
