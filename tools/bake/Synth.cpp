#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace BAKE::SYNTH {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kNyquistUse = 0.45 * kRate; // partials above this would alias

double DbToGain(double db) { return std::pow(10.0, db / 20); }

float Peak(const Wave& w)
{
    float peak = 0;
    for (float s : w)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

} // namespace

double Hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

float Random::Uniform()
{
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Envelope::At(double t) const
{
    if (t < 0)
        return 0;
    if (t < attack)
        return static_cast<float>(t / attack);
    if (t < attack + hold)
        return 1;
    return static_cast<float>(std::exp(-(t - attack - hold) / decay));
}

Wave Tone(double freq, std::initializer_list<Partial> partials, const Envelope& env)
{
    Wave w(Samples(env.Length()));
    for (const Partial& p : partials) {
        if (freq * p.ratio > kNyquistUse)
            continue;
        // A rotating phasor and a running damping factor: far cheaper than
        // sin() and exp() on every sample, and the music is minutes of tones.
        const std::complex<double> turn = std::polar(1.0, kTwoPi * freq * p.ratio / kRate);
        const double fade = p.decay > 0 ? std::exp(-1 / (p.decay * kRate)) : 1;
        std::complex<double> phasor = 1;
        double damping = p.gain;
        for (float& s : w) {
            s += static_cast<float>(damping * phasor.imag());
            phasor *= turn;
            damping *= fade;
        }
    }
    for (size_t i = 0; i < w.size(); ++i)
        w[i] *= env.At(static_cast<double>(i) / kRate);
    return w;
}

Wave Fm(double freq, double ratio, double index, const Envelope& env)
{
    Wave w(Samples(env.Length()));
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double e = env.At(t);
        const double mod = index * e * std::sin(kTwoPi * freq * ratio * t);
        w[i] = static_cast<float>(e * std::sin(kTwoPi * freq * t + mod));
    }
    return w;
}

Wave BandNoise(double seconds, uint32_t seed, double fromHz, double toHz, double q, const Envelope& env)
{
    // Topology-preserving state-variable filter: stays stable at any centre.
    Wave w(Samples(seconds));
    Random random(seed);
    const double k = 1 / q;
    double ic1 = 0, ic2 = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(w.size());
        const double centre = std::min(fromHz * std::pow(toHz / fromHz, along), kNyquistUse);
        const double g = std::tan(std::numbers::pi * centre / kRate);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = random.Uniform() - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        w[i] = static_cast<float>(k * v1 * env.At(static_cast<double>(i) / kRate));
    }
    return w;
}

void Mix(Wave& dst, const Wave& src, double at, float gain)
{
    const size_t start = static_cast<size_t>(Samples(at));
    if (dst.size() < start + src.size())
        dst.resize(start + src.size());
    for (size_t i = 0; i < src.size(); ++i)
        dst[start + i] += gain * src[i];
}

void MixLooped(Wave& loop, const Wave& src, long at, float gain)
{
    const long n = static_cast<long>(loop.size());
    for (size_t i = 0; i < src.size(); ++i)
        loop[static_cast<size_t>(((at + static_cast<long>(i)) % n + n) % n)] += gain * src[i];
}

void Normalise(Wave& w, double peakDb)
{
    const float peak = Peak(w);
    if (peak <= 0)
        return;
    const float scale = static_cast<float>(DbToGain(peakDb) / peak);
    for (float& s : w)
        s *= scale;
}

void TrimSilence(Wave& w, double thresholdDb)
{
    const float floor = static_cast<float>(Peak(w) * DbToGain(thresholdDb));
    auto loud = [floor](float s) { return std::fabs(s) > floor; };
    const auto first = std::find_if(w.begin(), w.end(), loud);
    const auto last = std::find_if(w.rbegin(), w.rend(), loud).base();
    if (first >= last) {
        w.clear();
        return;
    }
    w = Wave(first, last);
    const size_t fade = std::min(w.size(), static_cast<size_t>(Samples(0.005)));
    for (size_t i = 0; i < fade; ++i)
        w[w.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace BAKE::SYNTH
