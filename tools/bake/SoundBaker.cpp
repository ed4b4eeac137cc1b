#include "tools/bake/SoundBaker.h"

#include <initializer_list>

#include "tools/bake/Synth.h"
#include "tools/bake/SynthMusic.h"
#include "tools/bake/SynthOgg.h"

namespace BAKE {

namespace {

using namespace SYNTH;

constexpr float kQuality = 0.4f;
constexpr double kEffectPeakDb = -6;
constexpr double kMusicPeakDb = -12;
constexpr double kSilenceDb = -54;

// Tone building blocks of the recipes.

// A wooden click: a short inharmonic body struck with a burst of noise.
Wave Knock(double freq, double decay, uint32_t seed = 1)
{
    Wave body = Tone(freq, {{1, 1}, {2.76, 0.5f, decay * 0.4}, {5.4, 0.2f, decay * 0.2}}, {0.001, 0, decay});
    Mix(body, BandNoise(0.02, seed, freq * 3, freq * 2, 1.5, {0.0005, 0, 0.004}), 0, 0.6f);
    return body;
}

// A small bell; higher partials fade first so the tail is round.
Wave Chime(double midiNote, double decay)
{
    return Tone(Hz(midiNote), {{1, 1}, {2, 0.35f, decay * 0.5}, {3, 0.15f, decay * 0.25}, {4.2, 0.08f, decay * 0.1}},
                {0.003, 0, decay});
}

// Paper sliding: noise swelling and fading while its colour sweeps.
Wave Whoosh(double seconds, double fromHz, double toHz, uint32_t seed)
{
    return BandNoise(seconds, seed, fromHz, toHz, 0.9, {seconds * 0.45, 0, seconds * 0.1});
}

// A brass-like note for the fanfare.
Wave Horn(double midiNote, double hold, double decay)
{
    return Fm(Hz(midiNote), 1, 2.2, {0.025, hold, decay});
}

struct Part {
    double at; // seconds
    Wave wave;
    float gain = 1;
};

Wave Sequence(std::initializer_list<Part> parts)
{
    Wave out;
    for (const Part& p : parts)
        Mix(out, p.wave, p.at, p.gain);
    return out;
}

// The recipes.

Wave ConnectionChime(double root)
{
    return Sequence({{0, Chime(root, 0.15), 0.7f}, {0.06, Chime(root + 4, 0.17), 0.8f}, {0.12, Chime(root + 7, 0.25)}});
}

Wave LevelWin()
{
    return Sequence({{0.00, Horn(67, 0, 0.08)},
                     {0.11, Horn(72, 0, 0.08)},
                     {0.22, Horn(76, 0, 0.08)},
                     {0.33, Horn(79, 0.05, 0.1), 1.1f},
                     {0.50, Horn(72, 0.5, 0.25), 0.3f},
                     {0.50, Horn(76, 0.5, 0.25), 0.3f},
                     {0.50, Horn(79, 0.5, 0.25), 0.3f},
                     {0.50, Chime(84, 0.3), 0.35f},
                     {0.50, Chime(96, 0.2), 0.15f}});
}

Wave ToolsHint()
{
    return Sequence({{0.00, Chime(88, 0.12)},
                     {0.05, Chime(91, 0.12)},
                     {0.10, Chime(96, 0.14)},
                     {0.15, Chime(100, 0.2)},
                     {0.00, BandNoise(0.4, 7, 6000, 8000, 2, {0.1, 0, 0.06}), 0.15f}});
}

// Cards shuffled: a run of short paper rubs at uneven intervals.
Wave ToolsSort()
{
    Random random(11);
    Wave out;
    double at = 0;
    for (uint32_t i = 0; i < 9; ++i) {
        const double centre = 3000 + 1200 * random.Uniform();
        Mix(out, BandNoise(0.05, 20 + i, centre, centre * 1.3, 1.2, {0.008, 0, 0.01}), at, 1 - 0.06f * i);
        at += 0.04 + 0.012 * random.Uniform();
    }
    return out;
}

struct Recipe {
    const char* name;
    Wave (*make)();
};

// In the order of the resource file; both tracks are handled apart.
const Recipe kEffects[] = {
    {"button_disabled.ogg", [] { return Sequence({{0, Knock(300, 0.03)}, {0.08, Knock(270, 0.03), 0.8f}}); }},
    {"button_over.ogg", [] { return Knock(1800, 0.012, 2); }},
    {"button_play_press.ogg",
     [] { return Sequence({{0, Knock(900, 0.03)}, {0.04, Chime(84, 0.15), 0.5f}, {0.11, Chime(91, 0.25), 0.6f}}); }},
    {"button_press.ogg", [] { return Knock(900, 0.03); }},
    {"close_pocket.ogg", [] { return Sequence({{0, Whoosh(0.3, 3000, 700, 3)}, {0.22, Knock(220, 0.04), 0.6f}}); }},
    {"element_arrive.ogg", [] { return Knock(650, 0.035, 4); }},
    {"element_connection_high.ogg", [] { return ConnectionChime(79); }},
    {"element_connection_med.ogg", [] { return ConnectionChime(76); }},
    {"element_connection_low.ogg", [] { return ConnectionChime(72); }},
    {"element_pickup.ogg",
     [] { return Sequence({{0, Knock(1200, 0.02, 5)}, {0, Whoosh(0.08, 3000, 5000, 5), 0.3f}}); }},
    {"element_put.ogg", [] { return Knock(480, 0.04, 6); }},
    {"element_rotation.ogg",
     [] { return Sequence({{0, Whoosh(0.12, 1500, 4000, 8), 0.7f}, {0.1, Knock(1000, 0.02, 8), 0.8f}}); }},
    {"element_rotation_wrong.ogg", [] { return Sequence({{0, Knock(260, 0.05)}, {0.11, Knock(220, 0.05)}}); }},
    {"groups_arrive.ogg",
     [] { return Sequence({{0, Knock(600, 0.03, 9)}, {0.05, Knock(700, 0.03, 10)}, {0.11, Knock(560, 0.03, 12)}}); }},
    {"gui_click.ogg", [] { return Knock(1400, 0.018, 13); }},
    {"level_win.ogg", LevelWin},
    {"puzzle_over.ogg", [] { return Sequence({{0, Knock(1600, 0.015, 14)}, {0, Chime(96, 0.06), 0.2f}}); }},
    {"puzzle_selection.ogg", [] { return Sequence({{0, Knock(800, 0.03, 15)}, {0.01, Chime(84, 0.12), 0.5f}}); }},
    {"tools_hint.ogg", ToolsHint},
    {"tools_sort.ogg", ToolsSort},
    {"use_pocket.ogg", [] { return Sequence({{0, Whoosh(0.35, 800, 3000, 16)}, {0.3, Knock(500, 0.03, 16), 0.5f}}); }},
    {"window_close.ogg", [] { return Whoosh(0.35, 2500, 600, 17); }},
    {"window_open.ogg", [] { return Whoosh(0.4, 600, 2500, 18); }},
    {"tools_on.ogg",
     [] { return Sequence({{0, Knock(1000, 0.02)}, {0.03, Chime(81, 0.06), 0.5f}, {0.09, Chime(88, 0.1), 0.5f}}); }},
    {"tools_off.ogg",
     [] { return Sequence({{0, Knock(1000, 0.02)}, {0.03, Chime(88, 0.06), 0.5f}, {0.09, Chime(81, 0.1), 0.5f}}); }},
};

// Menu: C major at 75 beats a minute, pads, bass and a slow melody.
const Song kMenuSong = {
    75, 60, "1645 1645 4125 6415",
    "3.5.8... 6.5.3... 4.6.8.6. 5.....-- | 3.5.9.8. 6...3... 4.3.2.1. 2.....-- | "
    "6.8.6.4. 5...3... 4.2.6.4. 5.....-- | 3.6.8.6. 4.6.5.4. 3...2.1. 2.....--",
    false};

// Puzzle: F major at 70 beats a minute, sparser, over plucked chords.
const Song kPuzzleSong = {
    70, 53, "1341 6425 1341 6255",
    "5...3... 3.5.7... 8...6... 5....... | 6.5.3... 4...6... 5.4.2... 2....... | "
    "3.5.8... 7...5... 6.8.6.4. 3....... | 4.5.6... 8...6... 7.6.5... 2...----",
    true};

std::string Effect(const Recipe& recipe)
{
    Wave w = recipe.make();
    TrimSilence(w, kSilenceDb);
    Normalise(w, kEffectPeakDb);
    return EncodeOgg(w, kQuality);
}

std::string Music(const Song& song)
{
    Wave w = Compose(song);
    Normalise(w, kMusicPeakDb);
    return EncodeOgg(w, kQuality);
}

} // namespace

void BakeSounds(BakeOutput& out, const std::string&)
{
    for (const Recipe& recipe : kEffects)
        out.AddToPack("music", recipe.name, Effect(recipe));
    out.AddToPack("music", "game_01.ogg", Music(kMenuSong));
    out.AddToPack("music", "game_02.ogg", Music(kPuzzleSong));
}

} // namespace BAKE
