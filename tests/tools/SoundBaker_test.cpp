#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "tools/bake/SoundBaker.h"

namespace {

const char* const kEffects[] = {
    "button_disabled.ogg", "button_over.ogg", "button_play_press.ogg", "button_press.ogg",
    "close_pocket.ogg", "element_arrive.ogg", "element_connection_high.ogg", "element_connection_med.ogg",
    "element_connection_low.ogg", "element_pickup.ogg", "element_put.ogg", "element_rotation.ogg",
    "element_rotation_wrong.ogg", "groups_arrive.ogg", "gui_click.ogg", "level_win.ogg",
    "puzzle_over.ogg", "puzzle_selection.ogg", "tools_hint.ogg", "tools_sort.ogg",
    "use_pocket.ogg", "window_close.ogg", "window_open.ogg", "tools_on.ogg",
    "tools_off.ogg"};
const char* const kMusic[] = {"game_01.ogg", "game_02.ogg"};

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9) / 32768); }

// One channel of a sound as the game's mixer decodes it.
struct Decoded {
    std::vector<int> samples;
    int rate = 0;
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    int PeakOf(size_t from, size_t to) const
    {
        int peak = 0;
        for (size_t i = from; i < std::min(to, samples.size()); ++i)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }
    double PeakDb() const { return Db(PeakOf(0, samples.size())); }
    size_t At(double seconds) const { return static_cast<size_t>(seconds * rate); }
    // Sign changes per second: a rough pitch for tonal sounds.
    double Crossings() const
    {
        int count = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            count += (samples[i] < 0) != (samples[i - 1] < 0);
        return count / Seconds();
    }
};

class SoundBakerTest : public ::testing::Test {
protected:
    static BAKE::BakeOutput* baked;

    static void SetUpTestSuite()
    {
        SDL_Init(SDL_INIT_AUDIO);
        Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 2048);
        baked = new BAKE::BakeOutput;
        BAKE::BakeSounds(*baked, "assets");
    }
    static void TearDownTestSuite()
    {
        delete baked;
        baked = nullptr;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static const std::map<std::string, std::string>& Pack() { return baked->packs["music"]; }

    static Decoded Decode(const std::string& name)
    {
        Decoded d;
        Uint16 format = 0;
        int channels = 0;
        if (Mix_QuerySpec(&d.rate, &format, &channels) == 0 || format != AUDIO_S16SYS)
            return d;
        const std::string& bytes = Pack().at(name);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (chunk == nullptr)
            return d;
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t frames = chunk->alen / 2 / static_cast<size_t>(channels);
        for (size_t i = 0; i < frames; ++i)
            d.samples.push_back(pcm[i * static_cast<size_t>(channels)]);
        Mix_FreeChunk(chunk);
        return d;
    }
};

BAKE::BakeOutput* SoundBakerTest::baked = nullptr;

} // namespace

TEST_F(SoundBakerTest, MusicPackHoldsExactlyTheGamesSounds)
{
    std::vector<std::string> expected(std::begin(kEffects), std::end(kEffects));
    expected.insert(expected.end(), std::begin(kMusic), std::end(kMusic));
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Pack()) {
        names.push_back(name);
        EXPECT_EQ(bytes.substr(0, 4), "OggS") << name;
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(expected.size(), 27u);
}

TEST_F(SoundBakerTest, EffectsAreShortTrimmedAndPeakNearMinusSixDb)
{
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const Decoded d = Decode(name);
        ASSERT_GT(d.samples.size(), 0u);
        EXPECT_LT(d.Seconds(), 3.0);
        EXPECT_NEAR(d.PeakDb(), -6, 1.5);
        // No silence left at either end: something audible within 10 ms of the start and 20 ms of the end.
        EXPECT_GT(Db(d.PeakOf(0, d.At(0.01))), -66);
        EXPECT_GT(Db(d.PeakOf(d.samples.size() - d.At(0.02), d.samples.size())), -66);
    }
}

TEST_F(SoundBakerTest, JoinChimesRiseFromLowToHigh)
{
    const double low = Decode("element_connection_low.ogg").Crossings();
    const double med = Decode("element_connection_med.ogg").Crossings();
    const double high = Decode("element_connection_high.ogg").Crossings();
    EXPECT_LT(low * 1.1, med);
    EXPECT_LT(med * 1.1, high);
}

TEST_F(SoundBakerTest, MusicIsLongQuieterThanEffectsAndLoopsWithoutAJump)
{
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        const Decoded d = Decode(name);
        ASSERT_GT(d.samples.size(), 2u);
        EXPECT_GE(d.Seconds(), 45.0);
        EXPECT_LT(d.PeakDb(), -9);
        // Played in a loop, the track bends at the seam no sharper than it
        // bends anywhere else; a cut-off tail would leave a kink there.
        const auto& x = d.samples;
        const size_t n = x.size();
        auto bend = [&](size_t i) { return std::abs(x[(i + 1) % n] - 2 * x[i % n] + x[(i + n - 1) % n]); };
        double bendSum = 0;
        for (size_t i = 1; i + 1 < n; ++i)
            bendSum += bend(i);
        const double meanBend = bendSum / static_cast<double>(n - 2);
        EXPECT_LE(bend(n - 1), 6 * meanBend);
        EXPECT_LE(bend(0), 6 * meanBend);
    }
}

TEST_F(SoundBakerTest, TwoBakesGiveTheSameBytes)
{
    BAKE::BakeOutput again;
    BAKE::BakeSounds(again, "assets");
    EXPECT_TRUE(again.packs == baked->packs);
    EXPECT_TRUE(again.credits.empty());
}
