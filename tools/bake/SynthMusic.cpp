#include "tools/bake/SynthMusic.h"

#include <array>

namespace BAKE::SYNTH {

namespace {

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

std::string Compact(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '|')
            out += c;
    return out;
}

// Semitones above the tonic of a zero-based scale step, any octave.
int Step(int step) { return 12 * (step / 7) + kMajor[static_cast<size_t>(step % 7)]; }

// The triad on a degree, each tone folded into the fifth below to the fifth
// above the tonic so that chord changes move by small steps.
std::array<int, 3> Triad(int tonic, int degree)
{
    std::array<int, 3> notes{};
    for (int i = 0; i < 3; ++i) {
        int semis = Step(degree - 1 + 2 * i) % 12;
        if (semis > 7)
            semis -= 12;
        notes[static_cast<size_t>(i)] = tonic + semis;
    }
    return notes;
}

struct Clock {
    long beat; // samples per beat, exact
    long Eighth() const { return beat / 2; }
    long Bar() const { return beat * 4; }
    double Seconds(long samples) const { return static_cast<double>(samples) / kRate; }
};

void AddPad(Wave& loop, const Clock& clock, long at, const std::array<int, 3>& chord)
{
    const double bar = clock.Seconds(clock.Bar());
    for (int note : chord) {
        const Wave tone = Tone(Hz(note), {{1, 0.6f}, {1.004, 0.6f}, {2, 0.2f}, {3, 0.05f}}, {0.7, bar - 0.7, 0.4});
        MixLooped(loop, tone, at, 0.12f);
    }
}

// Two half notes on the chord's root, kept between E2 and D#3 whatever the key.
void AddBass(Wave& loop, const Clock& clock, long at, int root)
{
    const int note = 40 + ((root - 40) % 12 + 12) % 12;
    for (long half = 0; half < 2; ++half) {
        const Wave tone = Tone(Hz(note), {{1, 1}, {2, 0.3f}, {3, 0.08f, 0.3}}, {0.02, 0.8, 0.35});
        MixLooped(loop, tone, at + half * 2 * clock.beat, 0.3f);
    }
}

void AddArpeggio(Wave& loop, const Clock& clock, long at, const std::array<int, 3>& chord)
{
    static constexpr std::array<int, 8> kOrder = {0, 1, 2, 1, 0, 1, 2, 1};
    for (size_t i = 0; i < kOrder.size(); ++i) {
        const int note = chord[static_cast<size_t>(kOrder[i])] + 12;
        const Wave pluck = Tone(Hz(note), {{1, 1}, {2, 0.3f, 0.08}, {3, 0.1f, 0.04}}, {0.004, 0, 0.22});
        MixLooped(loop, pluck, at + static_cast<long>(i) * clock.Eighth(), 0.12f);
    }
}

// A note of the melody: an electric-piano-like FM voice that rings for its length.
void AddMelodyNote(Wave& loop, const Clock& clock, long at, int note, long eighths)
{
    const double length = clock.Seconds(eighths * clock.Eighth());
    const Wave voice = Fm(Hz(note), 1, 1.2, {0.01, 0, 0.15 + 0.3 * length});
    MixLooped(loop, voice, at, 0.4f);
}

void AddMelody(Wave& loop, const Clock& clock, int tonic, const std::string& melody)
{
    for (size_t i = 0; i < melody.size(); ++i) {
        const char c = melody[i];
        if (c < '1' || c > '9')
            continue;
        size_t end = i + 1;
        while (end < melody.size() && melody[end] == '.')
            ++end;
        AddMelodyNote(loop, clock, static_cast<long>(i) * clock.Eighth(), tonic + 12 + Step(c - '1'),
                      static_cast<long>(end - i));
    }
}

} // namespace

Wave Compose(const Song& song)
{
    const Clock clock{60L * kRate / song.bpm};
    const std::string bars = Compact(song.bars);
    Wave loop(static_cast<size_t>(clock.Bar()) * bars.size());
    for (size_t b = 0; b < bars.size(); ++b) {
        const long at = static_cast<long>(b) * clock.Bar();
        const int degree = bars[b] - '0';
        const std::array<int, 3> chord = Triad(song.tonic, degree);
        AddPad(loop, clock, at, chord);
        AddBass(loop, clock, at, song.tonic + Step(degree - 1));
        if (song.arpeggio)
            AddArpeggio(loop, clock, at, chord);
    }
    AddMelody(loop, clock, song.tonic, Compact(song.melody));
    return loop;
}

} // namespace BAKE::SYNTH
