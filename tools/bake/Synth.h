#pragma once
// Small synthesis building blocks for the baked sounds: mono float waves at
// the game's mixer rate, full scale = 1.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace BAKE::SYNTH {

constexpr int kRate = 22050;
using Wave = std::vector<float>;

inline int Samples(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
double Hz(double midiNote);

// Repeatable on every platform, unlike the standard distributions.
class Random {
public:
    explicit Random(uint32_t seed) : state(seed) {}
    float Uniform(); // -1 .. 1

private:
    uint32_t state;
};

// Linear attack, a flat hold, then exponential decay with time constant
// `decay`; the sound is over after Length().
struct Envelope {
    double attack = 0.002;
    double hold = 0;
    double decay = 0.1;
    float At(double t) const;
    double Length() const { return attack + hold + 7 * decay; } // about -60 dB
};

// One sine of an additive tone: frequency ratio to the fundamental, gain, and
// an extra decay time constant so that upper partials can die sooner (0 = none).
struct Partial {
    double ratio;
    float gain;
    double decay = 0;
};

// Additive tone lasting as long as its envelope.
Wave Tone(double freq, std::initializer_list<Partial> partials, const Envelope& env);
// Two-operator FM; the modulation index follows the envelope, so a note
// darkens as it fades.
Wave Fm(double freq, double ratio, double index, const Envelope& env);
// White noise through a resonant band-pass whose centre sweeps exponentially
// from `fromHz` to `toHz`; q around 1 is airy, higher rings.
Wave BandNoise(double seconds, uint32_t seed, double fromHz, double toHz, double q, const Envelope& env);

// Adds src into dst starting at `at` seconds, growing dst as needed.
void Mix(Wave& dst, const Wave& src, double at, float gain = 1);
// Adds src into a loop of fixed length; what runs past the end wraps to the start.
void MixLooped(Wave& loop, const Wave& src, long at, float gain = 1);
// Scales so that the loudest sample sits at `peakDb` dBFS.
void Normalise(Wave& w, double peakDb);
// Cuts leading and trailing samples quieter than `thresholdDb` relative to the
// peak, with a short fade so the cut end does not click.
void TrimSilence(Wave& w, double thresholdDb);

} // namespace BAKE::SYNTH
