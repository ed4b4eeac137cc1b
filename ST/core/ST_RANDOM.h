#pragma once
// Linear congruential generator, plus two stateless hash-like helpers.
#include <cstdint>

namespace QAL {

class ST_RANDOM {
public:
    uint32_t seed = 0;

    // Seed from a float: truncated toward zero, low 32 bits kept.
    void Seed(float f);
    // Integer in [a, b]; s != 0 reseeds first, s == 0 advances from seed + 1.
    int GetRandomI(int a, int b, unsigned s);
    // Float in [a, b], both ends reachable.
    float GetRandomF(float a, float b, unsigned s);

    // Stateless 15-bit value derived from n; the seed is not touched.
    static int Rand(int n);
    static bool RandB(int n) { return (Rand(n) & 1) != 0; }

private:
    void Step(unsigned s);
};

} // namespace QAL
